// What a headless run leaves behind, to compare two runs of one scene with one script:
//
//   test::RunRecord a = test::recordRun(h.engine());  // at the end of the first run
//   a.add("score " + scoreText);                      // whatever else the player sees (scores, texts)
//   ... the same for a second run, in a fresh Harness with a fresh data folder ...
//   EXPECT_EQ(a, b) << a.diff(b);
//
// It holds the active scene, every object (path, active flag, world position to 1e-4), the shared
// generator's next draws (without disturbing it) and the reseeding clock's millisecond.
#pragma once
#include <string>
#include <vector>

namespace zv {
class Engine;
}

namespace zv::test {

struct RunRecord {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    bool operator==(const RunRecord& other) const { return lines == other.lines; }
    // The first line where the two differ, for the failure message ("" when equal).
    std::string diff(const RunRecord& other) const;
};

RunRecord recordRun(Engine& engine);

}  // namespace zv::test
