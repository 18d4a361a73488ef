/*
 * Checks the NRBF writer and reader against each other and against bytes put together by hand.
 * Schemas supplies the class layouts and sample objects, and Stream builds records one at a time,
 * so layouts the writer does not produce and broken ones can be fed to the reader too. Object ids
 * tie a stream together: values, references and class metadata point to one another through them,
 * and many cases differ from a valid stream in just one id, count or type byte.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/serial/ByteBuffer.hpp"
#include "platform/serial/NrbfReader.hpp"
#include "platform/serial/NrbfWriter.hpp"

namespace zv::nrbf {
namespace {

// A tiny graph in the shape of the save record: a root with primitives, a string, an inline
// struct and an array of the same struct.
struct Schemas {
    // The box schema keeps a pointer to this member, and the objects made below keep pointers to
    // both schemas. A Schemas must therefore outlive its objects, and the box of a copied Schemas
    // would still point into the source.
    ClassSchema point{"Box+Point",
                      {{"x", MemberKind::Primitive, PrimitiveType::Int32, nullptr},
                       {"on", MemberKind::Primitive, PrimitiveType::Boolean, nullptr},
                       {"name", MemberKind::String, {}, nullptr}}};
    ClassSchema box{"Box",
                    {{"big", MemberKind::Primitive, PrimitiveType::Int64, nullptr},
                     {"f", MemberKind::Primitive, PrimitiveType::Single, nullptr},
                     {"when", MemberKind::Primitive, PrimitiveType::DateTime, nullptr},
                     {"label", MemberKind::String, {}, nullptr},
                     {"p", MemberKind::Struct, {}, &point},
                     {"ps", MemberKind::StructArray, {}, &point}}};

    // Values are matched to the schema by position, so they must stay in the order x, on, name.
    Object makePoint(std::int32_t x, bool on, String name) const {
        return Object{&point, {{x}, {on}, {std::move(name)}}};
    }
    Object makeBox(std::vector<Object> ps) const {
        // The negative number and the non-zero date kind make sign and high-bit handling visible
        // in the bytes. A String{} without text, as in p, is a null string, not an empty one.
        return Object{&box,
                      {{std::int64_t{-2}},
                       {1.5f},
                       {DateTime{1234, 1}},
                       {String{"hi"}},
                       {makePoint(7, true, String{})},
                       {StructArray{std::move(ps)}}}};
    }
};

// Writes MS-NRBF records by hand, to state expected bytes independently of the writer.
class Stream {
public:
    Stream& u8(std::uint8_t v) { return w_.u8(v), *this; }
    Stream& i32(std::int32_t v) { return w_.i32(v), *this; }
    Stream& i64(std::int64_t v) { return w_.i64(v), *this; }
    Stream& f32(float v) { return w_.f32(v), *this; }
    // Writes the byte length in groups of seven bits, lowest first, with the high bit set while
    // more follow. A length of 200 gives 0xC8 0x01: the low seven bits are 0x48, plus 0x80, then
    // the remaining 1. The loop tests at the end so that length 0 still writes one byte.
    Stream& lps(const std::string& s) {
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            w_.u8(n ? (b | 0x80) : b);
        } while (n);
        w_.bytes(s.data(), s.size());
        return *this;
    }
    // After the record byte come the root id, a header id and version 1.0. The major version
    // therefore starts at byte 1 + 4 + 4 = 9, which the bad header test overwrites.
    Stream& header(std::int32_t root) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Stream& library(std::int32_t id, const std::string& name) { return u8(12).i32(id).lps(name); }
    // Names come first, then one kind byte per member, then details only for members that need
    // them. Here 0, 0, 1 stand for two primitives and a string; 8 and 1 then give Int32 and
    // Boolean, and the string adds nothing. The member values must follow this record directly.
    Stream& pointClass(std::int32_t id, std::int32_t lib) {
        return u8(5)
            .i32(id)
            .lps("Box+Point")
            .i32(3)
            .lps("x")
            .lps("on")
            .lps("name")
            .u8(0)
            .u8(0)
            .u8(1)
            .u8(8)
            .u8(1)
            .i32(lib);
    }
    // Same layout as pointClass: 9, 11 and 13 are the types of big, f and when, label adds
    // nothing, and p and ps each name their class and library.
    Stream& boxClass(std::int32_t id, std::int32_t lib) {
        u8(5).i32(id).lps("Box").i32(6);
        for (const char* n : {"big", "f", "when", "label", "p", "ps"}) lps(n);
        u8(0).u8(0).u8(0).u8(1).u8(4).u8(4);
        u8(9).u8(11).u8(13).lps("Box+Point").i32(lib).lps("Box+Point[]").i32(lib);
        return i32(lib);
    }
    // Writes the first four values and stops where p belongs, so a caller must go on with a point
    // and then the array member. The date packs its kind into the two top bits: kind 1 becomes 1
    // << 62 above the ticks 1234.
    Stream& boxValuesBeforePoint(std::int32_t labelId) {
        return i64(-2).f32(1.5f).i64(1234 | (1LL << 62)).u8(6).i32(labelId).lps("hi");
    }
    Stream& string(std::int32_t id, const std::string& s) { return u8(6).i32(id).lps(s); }
    Stream& ref(std::int32_t id) { return u8(9).i32(id); }
    Stream& null() { return u8(10); }
    // Reuses the member list of the earlier object whose id is meta, so only the values follow.
    Stream& classWithId(std::int32_t id, std::int32_t meta) { return u8(1).i32(id).i32(meta); }
    // Writes only the head of a one-dimensional array; the caller must add as many elements as
    // length says.
    Stream& array(std::int32_t id, std::int32_t length, std::int32_t lib) {
        return u8(7).i32(id).u8(0).i32(1).i32(length).u8(4).lps("Box+Point").i32(lib);
    }
    Stream& end() { return u8(11); }
    std::vector<std::uint8_t> bytes() { return w_.data(); }

private:
    ByteWriter w_;
};

TEST(Nrbf, WriterLaysOutTheGraphAsAFormatterDoes) {
    Schemas s;
    const auto written = write(s.makeBox({s.makePoint(1, false, String{"a"}), s.makePoint(2, true, String{})}), "Lib");
    // Ids: root 1, library 2, "hi" 3, inline p -4, array 5; then elements -6 (string 7) and -8.
    // Point's member list is written once, in p; the elements point back to it.
    Stream expected;
    expected.header(1).library(2, "Lib").boxClass(1, 2).boxValuesBeforePoint(3);
    expected.pointClass(-4, 2).i32(7).u8(1).null();
    // Unlike p, the array is not written in place: the box holds a reference, and record 5 follows
    // once the box is complete.
    expected.ref(5);
    expected.array(5, 2, 2).classWithId(-6, -4).i32(1).u8(0).string(7, "a").classWithId(-8, -4).i32(2).u8(1).null();
    expected.end();
    EXPECT_EQ(written, expected.bytes());
}

TEST(Nrbf, RoundTripKeepsEveryValue) {
    Schemas s;
    for (std::size_t n : {0u, 1u, 40u}) {
        std::vector<Object> ps;
        // Element 0 has a null name and element 1 has é1, which is two characters but three bytes
        // in UTF-8, so a length counted in characters would break the round trip.
        for (std::size_t i = 0; i < n; ++i)
            ps.push_back(
                s.makePoint(static_cast<std::int32_t>(i), i % 2, i % 3 ? String{"é" + std::to_string(i)} : String{}));
        const Object box = s.makeBox(ps);
        const auto back = read(write(box, "Lib"), s.box);
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(*back.root, box) << n << " elements";
    }
}

TEST(Nrbf, WriterRepairsInvalidUtf8) {
    Schemas s;
    Object box = s.makeBox({});
    box.members[3].data = String{std::string("a\xFF")};
    const auto back = read(write(box, "Lib"), s.box);
    ASSERT_TRUE(back) << back.error;
    // The stray byte 0xFF comes back as EF BF BD, the UTF-8 form of the replacement character
    // U+FFFD; the valid text before it is kept.
    EXPECT_EQ(std::get<String>(back.root->members[3].data), String{"a\xEF\xBF\xBD"});
}

TEST(Nrbf, WriterRefusesValuesThatDoNotFitTheSchema) {
    Schemas s;
    Object box = s.makeBox({});
    // Member 0 is an Int64 in the schema. A 32-bit value is refused, not widened, because the
    // stored type must match exactly.
    box.members[0].data = std::int32_t{3};
    EXPECT_THROW(write(box, "Lib"), std::invalid_argument);
}

// Layouts a formatter may write that our writer does not: string references, full class records
// for every element, elements written as separate records after the array, a null array.
TEST(Nrbf, ReaderAcceptsOtherFormatterLayouts) {
    Schemas s;
    struct Case {
        const char* name;
        std::function<void(Stream&)> body;  // after the header and library, up to the message end
        std::function<void(const Object&)> check;
    };
    const std::vector<Case> cases = {
        {"string reference",
         [](Stream& b) {
             // The name of p refers to id 3, the label, so both members must read as "hi".
             b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).ref(3).ref(5);
             b.array(5, 0, 2);
         },
         [](const Object& o) {
             EXPECT_EQ(std::get<String>(std::get<Object>(o.members[4].data).members[2].data), String{"hi"});
         }},
        {"full records as elements",
         [](Stream& b) {
             b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().ref(5);
             // The element brings its own full class record, although the metadata of -4 could
             // have been reused.
             b.array(5, 1, 2).pointClass(-6, 2).i32(9).u8(0).null();
         },
         [](const Object& o) {
             EXPECT_EQ(std::get<std::int32_t>((*std::get<StructArray>(o.members[5].data))[0].members[0].data), 9);
         }},
        {"elements as records after the array",
         [](Stream& b) {
             b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().ref(5);
             // Ids 6 and 7 are not known yet at this point; their records come after the array, so
             // references can be resolved only once later records have been read.
             b.array(5, 2, 2).ref(6).ref(7);
             b.classWithId(6, -4).i32(10).u8(0).null().classWithId(7, -4).i32(11).u8(1).string(8, "z");
         },
         [](const Object& o) {
             const auto& ps = *std::get<StructArray>(o.members[5].data);
             ASSERT_EQ(ps.size(), 2u);
             EXPECT_EQ(std::get<std::int32_t>(ps[1].members[0].data), 11);
             EXPECT_EQ(std::get<String>(ps[1].members[2].data), String{"z"});
         }},
        {"null array",
         [](Stream& b) { b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().null(); },
         [](const Object& o) { EXPECT_FALSE(std::get<StructArray>(o.members[5].data).has_value()); }},
    };
    for (const auto& c : cases) {
        Stream b;
        // The library name differs from the one used with the writer, and reading must succeed all
        // the same.
        b.header(1).library(2, "Any library");
        c.body(b);
        b.end();
        const auto result = read(b.bytes(), s.box);
        // Stops here on failure, since check needs a root to look into.
        ASSERT_TRUE(result) << c.name << ": " << result.error;
        c.check(*result.root);
    }
}

TEST(Nrbf, ReaderRejectsMalformedStreams) {
    Schemas s;
    // Every case: header and library, then the body; each body breaks one rule.
    auto valid = [](Stream& b) {
        b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().ref(5);
        b.array(5, 0, 2);
    };
    struct Case {
        const char* name;
        std::function<void(Stream&)> body;
        // False where the end record must be absent or the body has already written it.
        bool withEnd;
        // A fragment is enough: it is searched for within the reader's message.
        const char* error;
    };
    const std::vector<Case> cases = {
        {"missing message end", valid, false, "unexpected end of data"},
        {"bytes after the message end",
         [&](Stream& b) {
             valid(b);
             b.end().u8(0);
         },
         false, "data after the message end"},
        {"unknown record type",
         [&](Stream& b) {
             valid(b);
             b.u8(21);
         },
         true, "unexpected record type 21"},
        {"unknown class", [](Stream& b) { b.u8(5).i32(1).lps("Other").i32(0).i32(2); }, true, "unknown class 'Other'"},
        {"member count differs", [](Stream& b) { b.u8(5).i32(1).lps("Box").i32(5).i64(0); }, true, "with 5 members"},
        {"member renamed", [](Stream& b) { b.u8(5).i32(1).lps("Box").i32(6).lps("bigger"); }, true,
         "without member 'big'"},
        {"member retyped",
         [](Stream& b) {
             b.u8(5).i32(1).lps("Box").i32(6);
             for (const char* n : {"big", "f", "when", "label", "p", "ps"}) b.lps(n);
             // The fourth kind byte says primitive where the schema has the string label. The
             // kinds of p and ps are left out, as the reader has to refuse at label.
             b.u8(0).u8(0).u8(0).u8(0);
         },
         true, "member 'label' of 'Box' has another type"},
        {"count beyond the data", [](Stream& b) { b.u8(5).i32(1).lps("Box").i32(0x7FFFFFFF); }, true,
         "beyond the data"},
        {"string length beyond the data", [](Stream& b) { b.u8(5).i32(1).u8(0xFF).u8(0xFF).u8(0x7F); }, true,
         "beyond the data"},
        {"undeclared library", [](Stream& b) { b.boxClass(1, 9); }, true, "undeclared library 9"},
        {"boolean other than 0 or 1",
         [](Stream& b) { b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(2); }, true,
         "boolean byte 2"},
        {"date beyond the year 9999", [](Stream& b) { b.boxClass(1, 2).i64(0).f32(0).i64(DateTime::maxTicks + 1); },
         true, "date-time"},
        {"null struct", [](Stream& b) { b.boxClass(1, 2).boxValuesBeforePoint(3).null(); }, true,
         "where a 'Box+Point' value belongs"},
        {"duplicate object id", [](Stream& b) { b.boxClass(1, 2).boxValuesBeforePoint(1); }, true,
         "object id 1 used twice"},
        {"reference to a missing object",
         [](Stream& b) { b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().ref(5); }, true,
         "missing object 5"},
        {"reference to the wrong kind",
         [](Stream& b) { b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().ref(3); }, true,
         "of another kind"},
        {"struct shared by two elements",
         [](Stream& b) {
             b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().ref(5);
             // Record 6 exists once but both elements point to it. Structs are values, so one
             // record may fill only one place.
             b.array(5, 2, 2).ref(6).ref(6).classWithId(6, -4).i32(1).u8(0).null();
         },
         true, "used twice"},
        {"record outside the graph",
         [&](Stream& b) {
             valid(b);
             // A well-formed point that nothing refers to; the reader must not drop it silently.
             b.classWithId(6, -4).i32(1).u8(0).null();
         },
         true, "not part of the graph"},
        {"class-with-id before its metadata", [](Stream& b) { b.classWithId(1, 40); }, true, "unknown metadata 40"},
        {"array of two dimensions",
         [](Stream& b) {
             b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().ref(5);
             // The array type byte is 2 instead of the 0 for a single dimension, and the body ends
             // there because nothing after it should matter.
             b.u8(7).i32(5).u8(2);
         },
         true, "not single-dimensional"},
        {"array longer than the data",
         [](Stream& b) {
             b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().ref(5);
             // A million elements are announced with almost no bytes left, so the count has to be
             // checked against the remaining data and not trusted.
             b.u8(7).i32(5).u8(0).i32(1).i32(1000000);
         },
         true, "count 1000000 beyond the data"},
        {"array of the wrong class",
         [](Stream& b) {
             b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().ref(5);
             // Length 0 means there is no element to object to; the declared element class alone
             // must cause the refusal.
             b.u8(7).i32(5).u8(0).i32(1).i32(0).u8(4).lps("Box").i32(2);
         },
         true, "not an array of 'Box+Point'"},
        {"null array element",
         [](Stream& b) {
             b.boxClass(1, 2).boxValuesBeforePoint(3).pointClass(-4, 2).i32(7).u8(1).null().ref(5);
             // Null is accepted for a string or for the whole array, but not for a struct element.
             b.array(5, 1, 2).null();
         },
         true, "record type 10 where a 'Box+Point' value belongs"},
        {"string that is not UTF-8",
         [](Stream& b) { b.boxClass(1, 2).i64(0).f32(0).i64(0).u8(6).i32(3).lps("\xC0\x80"); }, true, "not UTF-8"},
    };
    for (const auto& c : cases) {
        Stream b;
        b.header(1).library(2, "Lib");
        c.body(b);
        if (c.withEnd) b.end();
        const auto result = read(b.bytes(), s.box);
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.name << ": " << result.error;
    }
}

TEST(Nrbf, ReaderRejectsAnotherRootAndABadHeader) {
    Schemas s;
    // A valid stream whose root is a point, so only the mismatch with the requested box schema can
    // make it fail.
    const auto bytes = write(s.makePoint(1, true, String{}), "Lib");
    EXPECT_NE(read(bytes, s.box).error.find("not a 'Box'"), std::string::npos);
    auto versioned = write(s.makeBox({}), "Lib");
    versioned[9] = 2;  // major version
    EXPECT_NE(read(versioned, s.box).error.find("unsupported format version 2.0"), std::string::npos);
    // Input with no bytes at all must give a failed result too.
    EXPECT_FALSE(read(std::vector<std::uint8_t>{}, s.box));
}

TEST(Nrbf, DateTimeKindTravelsInTheTwoHighBits) {
    Schemas s;
    for (std::uint8_t kind : {0, 1, 2, 3}) {
        Object box = s.makeBox({});
        // The largest tick count still leaves the two top bits free for the kind. Kinds 2 and 3
        // set the highest bit, so the stored number is negative when seen as signed, and the
        // reader must split off the kind before checking the range of the ticks.
        box.members[2].data = DateTime{DateTime::maxTicks, kind};
        const auto bytes = write(box, "L");
        const auto back = read(bytes, s.box);
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(std::get<DateTime>(back.root->members[2].data), (DateTime{DateTime::maxTicks, kind}));
    }
}

}  // namespace
}  // namespace zv::nrbf
