/*
 * The parser is tested through a subclass that builds a bracketed string instead of a number,
 * which makes the grouping it chose visible. Parse feeds the characters as tokens, and the base
 * class calls back into the predicates, CastIdentifier and Operate. Faulty input and the Logger,
 * which records the parser's messages, are covered as well.
 */
#include "core/expressions/ShuntingYardParser.h"
#include "engine/base/Text.h"
#include "support/EngineTest.h"

namespace QZ::Utils {
namespace {

/// "Evaluates" to the expression with every operation in brackets. Each character is a token.
class Bracketer : public ShuntingYardParser<std::string, char> {
public:
    // Larger numbers bind tighter. The function's precedence is a parameter so that a test can
    // place it below the operators.
    explicit Bracketer(int functionPrecedence = 4)
    {
        AddOperator('+', 1, Asso::Left);
        AddOperator('-', 1, Asso::Left);
        AddOperator('*', 2, Asso::Left);
        AddOperator('^', 3, Asso::Right);
        AddFunc('f', 2, functionPrecedence, Asso::Left);
        AddSeparator({','});
    }

    std::string Parse(std::string_view text) { return Parse_LL({text.begin(), text.end()}); }

    // Numbers are the sole identifiers. A space satisfies none of these predicates and so has no
    // effect on the result.
    bool IsIdentifier(const char& token) const override { return IsANumber(token); }
    bool IsANumber(const char& token) const override { return token >= '0' && token <= '9'; }
    bool IsAVariable(const char&) const override { return false; }
    bool IsAnOperator(const char& token) const override { return std::ranges::count(m_LOperator, token) > 0; }
    bool IsAFunction(const char& token) const override { return std::ranges::count(m_LFunction, token) > 0; }
    int IsParentesis(const char& token) const override { return token == '(' || token == ')'; }
    bool IsLeftParentesis(const char& token) const override { return token == '('; }
    bool IsRightParentesis(const char& token) const override { return token == ')'; }
    bool IsSeperator(const char& token) const override { return std::ranges::count(m_LSeparator, token) > 0; }
    std::string Operate(const char& token, const std::vector<std::string>& arguments) override
    {
        // The token itself is the separator between the arguments: '+' with "2" and "3" gives
        // "[2+3]". A function is written the same way, so f(1,2) becomes "[1f2]".
        return "[" + engine::Join(arguments, {&token, 1}) + "]";
    }
    std::string CastIdentifier(const char& token) override { return {token}; }
};

using Expressions = EngineTest;

TEST_F(Expressions, FollowPrecedenceAndAssociativity)
{
    // Equal precedence groups to the left for '-' and to the right for '^'. Two numbers without an
    // operator are no error; the last one is the result.
    const std::pair<const char*, const char*> cases[] = {
        {"2 + 3 * 4", "[2+[3*4]]"}, {"(2+3)*4", "[[2+3]*4]"},        {"8-3-2", "[[8-3]-2]"},
        {"2^3^2", "[2^[3^2]]"},     {"f(1+5,2)+3", "[[[1+5]f2]+3]"}, {"1 2", "2"},
    };
    for (const auto& [text, bracketed] : cases) {
        EXPECT_EQ(Bracketer().Parse(text), bracketed);
    }
    // At precedence 0 the function ranks below '+', so it is still waiting when '+' arrives and
    // '+' takes 2 and 3 first.
    EXPECT_EQ(Bracketer(0).Parse("f(1,2)+3"), "[1f[2+3]]");
}

TEST_F(Expressions, ThatAreFaultyAreLoggedOrRefused)
{
    // These three are logged and yield an empty result. A separator outside brackets is reported
    // as a missing left one, which is why that message comes twice.
    for (const char* text : {"(1+2", "1+2)", "1,2"}) {
        EXPECT_EQ(Bracketer().Parse(text), "") << text;
    }
    EXPECT_EQ(Logger::GetHistory("ShuntingYard"),
              "ShuntingYard Parser : Error missing with parentesis\n"
              "ShuntingYard Parser : Error missing left parentesis\n"
              "ShuntingYard Parser : Error missing left parentesis");
    // A missing operand or an empty expression throws instead of being logged.
    EXPECT_THROW(Bracketer().Parse("1+"), engine::InvalidOperationError);
    EXPECT_THROW(Bracketer().Parse(""), engine::InvalidOperationError);
}

TEST_F(Expressions, ASilencedChannelStillKeepsItsHistory)
{
    Logger::Log("said 1", "talk");
    Logger::ActiveChannel("talk", false);
    // Adding a channel that already exists does not switch it back on, so "said 2" reaches the
    // channel's history but not the log.
    Logger::AddChannel("talk", true);
    Logger::Log("said 2", "talk");
    // This switches off logging for the other channels too, so "said 1" stays the one message
    // counted.
    Logger::SetActivated(false);
    Logger::Log("said 3", "other");
    EXPECT_EQ(CountLogged("said"), 1);
    EXPECT_EQ(Logger::GetHistory("talk"), "said 1\nsaid 2");
}

}  // namespace
}  // namespace QZ::Utils
