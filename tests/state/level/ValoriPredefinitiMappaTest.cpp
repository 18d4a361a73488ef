/*
 * Pins the default map name and first level caption to their exact text, case included.
 */
#include "state/level/ValoriPredefinitiMappa.hpp"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(ValoriPredefinitiMappaTest, MapNameAndFirstLevelCaption) {
    EXPECT_EQ(ValoriPredefinitiMappa::nomeMappa, "Mappa_1");
    EXPECT_EQ(ValoriPredefinitiMappa::testoLivello, "LEVEL 1");
}

}  // namespace
}  // namespace zv
