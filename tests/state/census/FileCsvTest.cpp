// The comma-separated writer and reader: quoting of special fields, empty lines by behaviour,
// quoted fields across lines, damaged quoting, and round trips through streams and files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "state/census/LettoreCsv.hpp"
#include "state/census/ScrittoreCsv.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

using Righe = std::vector<std::vector<std::string>>;

// The text is taken after Chiudi has reported success, so each comparison is made on finished
// output.
std::string scrivi(const Righe& righe) {
    std::ostringstream out;
    ScrittoreCsv w(out);
    for (const auto& r : righe) w.ScriviRiga(r);
    EXPECT_TRUE(w.Chiudi());
    return out.str();
}

// One vector serves all the calls and push_back copies it, so a later read can't alter rows
// already collected.
Righe leggi(const std::string& testo, ComportamentoRigaVuota vuota = ComportamentoRigaVuota::NoColumns) {
    std::istringstream in(testo);
    LettoreCsv r(in, vuota);
    Righe out;
    std::vector<std::string> campi;
    while (r.LeggiRiga(campi)) out.push_back(campi);
    return out;
}

TEST(ScrittoreCsvTest, QuotesOnlyFieldsWithSpecialCharacters) {
    // A comma, a quote, a line feed or a carriage return puts the field in quotes, and inner
    // quotes are doubled. A lone quote thus becomes four characters: the opening quote, the
    // doubled pair and the closing quote.
    const struct {
        const char* caso;
        std::vector<std::string> campi;
        std::string riga;
    } casi[] = {
        {"plain field bare", {"Nemico1"}, "Nemico1\n"},
        {"comma", {"a,b"}, "\"a,b\"\n"},
        {"quote doubled", {"dice \"ciao\""}, "\"dice \"\"ciao\"\"\"\n"},
        {"only a quote", {"\""}, "\"\"\"\"\n"},
        {"line feed", {"uno\ndue"}, "\"uno\ndue\"\n"},
        {"carriage return", {"uno\rdue"}, "\"uno\rdue\"\n"},
        {"no fields: empty line", {}, "\n"},
        {"empty fields", {"", ""}, ",\n"},
        {"mixed", {"", "x,y", "3", "(nessuno)"}, ",\"x,y\",3,(nessuno)\n"},
        {"UTF-8 and spaces bare", {"città vecchia", " spazio "}, "città vecchia, spazio \n"},
        {"semicolon is not special", {"a;b"}, "a;b\n"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(scrivi({c.campi}), c.riga);
    }
}

TEST(LettoreCsvTest, EmptyLinesByBehaviour) {
    const std::string testo = "a,b\n\nc\n";
    // The middle line is empty. NoColumns returns a row with zero fields, EmptyColumn a row with
    // one empty field, Ignore skips the line, and EndOfFile stops there, so "c" is not read. The
    // final line feed ends "c" and adds no further row.
    const struct {
        ComportamentoRigaVuota vuota;
        Righe atteso;
    } casi[] = {
        {ComportamentoRigaVuota::NoColumns, {{"a", "b"}, {}, {"c"}}},
        {ComportamentoRigaVuota::EmptyColumn, {{"a", "b"}, {""}, {"c"}}},
        {ComportamentoRigaVuota::Ignore, {{"a", "b"}, {"c"}}},
        {ComportamentoRigaVuota::EndOfFile, {{"a", "b"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.vuota));
        EXPECT_EQ(leggi(testo, c.vuota), c.atteso);
    }
}

TEST(LettoreCsvTest, ParsesFields) {
    // A quote opens a quoted field only at the field's start; in a"b it is plain text. After the
    // closing quote, characters are appended up to the next comma, so "ab"cd reads as abcd. CR LF
    // is a single line end: "a,b\r\nc\rd" gives three rows with no empty one between them.
    const struct {
        const char* caso;
        std::string testo;
        Righe atteso;
    } casi[] = {
        {"plain", "a,b,c", {{"a", "b", "c"}}},
        {"trailing comma gives an empty last field", "a,", {{"a", ""}}},
        {"leading comma", ",a", {{"", "a"}}},
        {"quoted comma", "\"a,b\",c", {{"a,b", "c"}}},
        {"doubled quote", "\"x\"\"y\"", {{"x\"y"}}},
        {"empty quoted field", "\"\",z", {{"", "z"}}},
        {"quoted field runs on to the next line", "\"uno\ndue\",x\ny", {{"uno\ndue", "x"}, {"y"}}},
        {"line breaks inside quotes kept as written", "\"a\r\nb\rc\"", {{"a\r\nb\rc"}}},
        {"quoted field across an empty line", "\"a\n\nb\"", {{"a\n\nb"}}},
        {"unclosed quote ends with the input", "\"aperto\nancora", {{"aperto\nancora"}}},
        {"text after the closing quote is kept", "\"ab\"cd,e", {{"abcd", "e"}}},
        {"quote inside an unquoted field is literal", "a\"b,c", {{"a\"b", "c"}}},
        {"CRLF and lone CR end lines", "a,b\r\nc\rd", {{"a", "b"}, {"c"}, {"d"}}},
        {"last line without a line end", "a\nb", {{"a"}, {"b"}}},
        {"empty input", "", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(leggi(c.testo), c.atteso);
    }
}

TEST(LettoreCsvTest, ReplacesFieldsInPlaceAndLeavesThemAtTheEnd) {
    std::istringstream in("a,b\n");
    LettoreCsv r(in);
    // Starts with more fields than the line holds: the four old values must shrink to two, with no
    // leftovers from the previous row.
    std::vector<std::string> campi{"1", "2", "3", "4"};
    ASSERT_TRUE(r.LeggiRiga(campi));
    EXPECT_EQ(campi, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(r.LeggiRiga(campi));
    // A read that returns false leaves the last row in place, so callers have to look at the
    // result and not at the vector.
    EXPECT_EQ(campi, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(r.LeggiRiga(campi));
}

TEST(FileCsvTest, RoundTrips) {
    // Holds the cases where quoting matters most: separators alone in a field, mixed line ends
    // inside one, and trailing empty fields, which must come back as four fields and not one. The
    // multi-byte characters must pass through unchanged.
    const Righe righe = {
        {"", "Mappa_1", "Mappa_2", "Totale"},
        {"virgola, dentro", "\"citato\"", "a\"b\"c", "righe\nmultiple\r\nanche"},
        {"\n", ",", "\"", "\r"},
        {"ultimo", "", "", ""},
        {"città", "ß", "日本", "😀"},
    };
    EXPECT_EQ(leggi(scrivi(righe)), righe);
}

TEST(FileCsvTest, FileWriterReplacesTheFileOnCloseAndTheReaderReadsIt) {
    test::TempFolder dir;
    const auto file = dir.path() / "tabella.csv";
    // The old content is longer than the new table, so any tail left behind would show in the
    // comparison.
    ASSERT_TRUE(fs::writeTextAtomic(file, "vecchio contenuto molto piu lungo\n"));
    {
        // There is no call to Chiudi here; leaving the block destroys the writer, and that must
        // complete the file before it is read back.
        ScrittoreCsv w(file);
        w.ScriviRiga({"a,b", "c"});
        w.ScriviRiga({"d"});
    }
    EXPECT_EQ(fs::readText(file).value_or(""), "\"a,b\",c\nd\n");

    LettoreCsv r(file);
    std::vector<std::string> campi;
    ASSERT_TRUE(r.LeggiRiga(campi));
    EXPECT_EQ(campi, (std::vector<std::string>{"a,b", "c"}));
    // The line "d" is still unread, so the false that follows comes from closing and not from the
    // end of the file.
    r.Chiudi();
    EXPECT_FALSE(r.LeggiRiga(campi));
}

TEST(FileCsvTest, FailuresAreLoggedNotThrown) {
    Log::Capture log;
    test::TempFolder dir;
    LettoreCsv r(dir.path() / "manca.csv");
    std::vector<std::string> campi;
    EXPECT_FALSE(r.LeggiRiga(campi));
    EXPECT_TRUE(log.contains(LogLevel::Error, "manca.csv"));

    // The parent folder is never created, so the file can't be written. ScriviRiga must still be
    // callable, and the failure is reported by Chiudi, the second time as well as the first.
    ScrittoreCsv w(dir.path() / "cartella-assente" / "t.csv");
    w.ScriviRiga({"x"});
    EXPECT_FALSE(w.Chiudi());
    EXPECT_FALSE(w.Chiudi());
    EXPECT_TRUE(log.contains(LogLevel::Error, "t.csv"));
}

}  // namespace
}  // namespace zv
