/*
 * Checks how a console line becomes tokens and how $ names in them are replaced, with no world or
 * console involved. lexLine yields tokens that remember whether they were quoted, or an error and
 * no tokens. Variables::substitute then rewrites token text in place and returns an empty string
 * on success or a message on failure.
 */
#include <gtest/gtest.h>

#include "platform/console/Lexer.h"
#include "platform/console/Variables.h"

namespace rl::test {
namespace {

struct Word {
    std::string text;
    bool quoted;
};

std::vector<Word> words(const LexedLine& l) {
    std::vector<Word> out;
    for (const Token& t : l.tokens) out.push_back({t.text, t.quoted});
    return out;
}

// EXPECT_EQ on vectors of Word needs this comparison, and gtest finds PrintTo below by the
// argument's namespace. Failures show a quoted word as Q'1 2' and a bare one as '5'.
bool operator==(const Word& a, const Word& b) { return a.text == b.text && a.quoted == b.quoted; }
void PrintTo(const Word& w, std::ostream* os) { *os << (w.quoted ? "Q'" : "'") << w.text << "'"; }

TEST(LexerTest, SplitsQuotesEscapesAndKeepsHashInsideTokens) {
    struct Case {
        const char* line;
        std::vector<Word> want;
    };
    // A # opens a comment only when it is the first thing on the line, so colors and child indexes
    // survive. One quoted stretch marks the whole token as quoted: ab"c d"e gives abc de. Inside
    // quotes a backslash escapes a quote or a backslash; before n it stays as written.
    const Case cases[] = {
        {"step 3", {{"step", false}, {"3", false}}},
        {"  \tstep\t\t3  \r", {{"step", false}, {"3", false}}},
        {"", {}},
        {"   ", {}},
        {"# a comment with \"quotes", {}},
        {"   # indented comment", {}},
        {"name #0", {{"name", false}, {"#0", false}}},
        {"set A:Image.color #FF000080 # not a comment", {{"set", false}, {"A:Image.color", false}, {"#FF000080", false}, {"#", false}, {"not", false}, {"a", false}, {"comment", false}}},
        {"get \"Player/FPS Player:ShooterPlayer.hitPoints\"", {{"get", false}, {"Player/FPS Player:ShooterPlayer.hitPoints", true}}},
        {R"(say "a \"b\" c")", {{"say", false}, {"a \"b\" c", true}}},
        {R"(say "back\\slash")", {{"say", false}, {"back\\slash", true}}},
        {R"(say "keep\n as written")", {{"say", false}, {"keep\\n as written", true}}},
        {R"(say "")", {{"say", false}, {"", true}}},
        {R"("" "")", {{"", true}, {"", true}}},
        {R"(ab"c d"e f)", {{"abc de", true}, {"f", false}}},
        {R"(back\slash)", {{"back\\slash", false}}},
        {"expect get A:B.c == \"1 2 3\"", {{"expect", false}, {"get", false}, {"A:B.c", false}, {"==", false}, {"1 2 3", true}}},
    };
    for (const Case& c : cases) {
        const LexedLine l = lexLine(c.line);
        EXPECT_TRUE(l.ok()) << c.line << ": " << l.error;
        EXPECT_EQ(words(l), c.want) << c.line;
    }
}

TEST(LexerTest, AnOpenQuoteIsAnErrorNamingItsColumn) {
    // The last quote is escaped and so closes nothing; the error points back to the opening one.
    const LexedLine l = lexLine(R"(set X:T.label "never closed \")");
    EXPECT_FALSE(l.ok());
    EXPECT_TRUE(l.tokens.empty());
    EXPECT_EQ(l.error, "the quote opened at column 15 is not closed");
}

TEST(LexerTest, JoinedTokensLexBackToTheSameTokens) {
    const LexedLine first = lexLine(R"(expect get "A B:T.label" == "say \"hi\"" "" back\slash)");
    // The joined text may differ from the source line, so tokens are compared. The empty token and
    // the inner quotes are lost unless joining quotes and escapes them again.
    const LexedLine again = lexLine(joinTokens(first.tokens));
    EXPECT_EQ(words(again), words(first));
}

TEST(VariablesTest, SubstitutesAnywhereInATokenAndLeavesOtherDollarsAlone) {
    Variables v;
    v.set("n", "42");
    v.set("name", "Gun");
    v.set("empty", "");
    struct Case {
        const char* text;
        const char* want;
    };
    // Braces end a name early: ${n}0 gives 420, while $n0 would ask for a variable n0. A dollar
    // that no name follows stays as it is.
    const Case cases[] = {
        {"$n", "42"},
        {"x$n.y", "x42.y"},
        {"$name/Child", "Gun/Child"},
        {"${n}0", "420"},
        {"$n$n", "4242"},
        {"[$empty]", "[]"},
        {"$5 costs $", "$5 costs $"},
        {"$.x", "$.x"},
        {"${}", "${}"},
        {"no dollars", "no dollars"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(v.substitute(text), "") << c.text;
        EXPECT_EQ(text, c.want) << c.text;
    }
    // The longest name is taken: $nam is not $n followed by "am".
    std::string unknown = "$nam";
    EXPECT_EQ(v.substitute(unknown), "no value named $nam (store one with let nam ...)");
}

TEST(VariablesTest, SubstitutedValuesAreNotSplitOrRequoted) {
    Variables v;
    v.set("v", "1 2 \"3\"");
    // Substitution comes after splitting, so the spaces and quotes of the value stay inside one
    // token, which keeps the unquoted mark it was written with.
    Tokens tokens = lexLine("set X:T.offset $v").tokens;
    EXPECT_EQ(v.substitute(tokens), "");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[2].text, "1 2 \"3\"");
    EXPECT_FALSE(tokens[2].quoted);
}

TEST(VariablesTest, NamesStartWithALetterOrUnderscore) {
    EXPECT_TRUE(Variables::isName("a"));
    EXPECT_TRUE(Variables::isName("_cash2"));
    EXPECT_FALSE(Variables::isName("2cash"));
    EXPECT_FALSE(Variables::isName("a-b"));
    EXPECT_FALSE(Variables::isName(""));
}

} // namespace
} // namespace rl::test
