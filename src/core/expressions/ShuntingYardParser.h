// Evaluates infix expressions of binary operators and functions, over tokens and values that a subclass defines.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/expressions/Logger.h"
#include "engine/base/Errors.h"

namespace QZ::Utils {

/// A subclass registers its operators, functions and separators, and recognises exactly those.
template <class TRslt, class TInput>
class ShuntingYardParser {
public:
    enum class Asso { Left, Right };

    // How tightly a token binds, and which way a run of equal precedence groups.
    struct PrecedensAssociativity {
        /// The larger binds tighter.
        int Prec;
        Asso Associativity;
    };

    virtual ~ShuntingYardParser() = default;

    /// Unbalanced parentheses are logged and give `TRslt`'s default; a missing operand throws `InvalidOperationError`.
    TRslt Parse_LL(const std::vector<TInput>& tokens)
    {
        // Works in two passes: `ToRPN` reorders the tokens so that operands precede what is
        // applied to them, then the loop below evaluates them on a stack. `1 + 2 * 3` becomes `1 2
        // 3 * +` and gives 7.
        const auto postfix = ToRPN(tokens);
        if (!postfix) {
            return TRslt{};
        }
        std::vector<TRslt> values;
        // The tests here run in another order than in `ToRPN`, which asks for identifiers first. A
        // token must therefore pass just one of the three tests, or the passes would treat it
        // differently.
        for (const TInput& token : *postfix) {
            if (IsAnOperator(token)) {
                // Operators take exactly two values, so a unary minus has to be registered as a
                // function of one argument.
                values.push_back(Operate(token, Take(values, 2)));
            } else if (IsAFunction(token)) {
                values.push_back(Operate(token, Take(values, m_DFuncNbrArg.at(token))));
            } else if (IsIdentifier(token)) {
                values.push_back(CastIdentifier(token));
            }
        }
        // The result is the value on top of the stack. For an empty list of tokens there is none,
        // and `Take` throws.
        return Take(values, 1).front();
    }

    /// Whether the token is an operand.
    virtual bool IsIdentifier(const TInput& token) const = 0;
    virtual bool IsANumber(const TInput& token) const = 0;
    virtual bool IsAVariable(const TInput& token) const = 0;
    virtual bool IsAnOperator(const TInput& token) const = 0;
    virtual bool IsAFunction(const TInput& token) const = 0;
    /// Not zero for a parenthesis of either kind.
    virtual int IsParentesis(const TInput& token) const = 0;
    virtual bool IsLeftParentesis(const TInput& token) const = 0;
    virtual bool IsRightParentesis(const TInput& token) const = 0;
    virtual bool IsSeperator(const TInput& token) const = 0;
    /// The arguments are in the order in which they were written.
    virtual TRslt Operate(const TInput& token, const std::vector<TRslt>& arguments) = 0;
    virtual TRslt CastIdentifier(const TInput& token) = 0;

protected:
    /// These two throw `ArgumentError` for a token that is already an operator or a function.
    void AddOperator(const TInput& token, int precedence, Asso associativity)
    {
        m_LOperator.push_back(token);
        Rank(token, {precedence, associativity});
    }
    /// A function is applied by its precedence, like an operator, not at its closing parenthesis.
    void AddFunc(const TInput& token, int argumentCount, int precedence, Asso associativity)
    {
        m_LFunction.push_back(token);
        Rank(token, {precedence, associativity});
        // `Parse_LL` reads this count with `at`, so a token that `IsAFunction` accepts must have
        // been registered here.
        m_DFuncNbrArg.emplace(token, argumentCount);
    }
    void AddSeparator(const std::vector<TInput>& tokens)
    {
        m_LSeparator.insert(m_LSeparator.end(), tokens.begin(), tokens.end());
    }

    std::vector<TInput> m_LOperator;
    std::vector<TInput> m_LFunction;
    std::vector<TInput> m_LSeparator;
    // Precedence and associativity of operators and functions together, which is why one token
    // cannot be both.
    std::map<TInput, PrecedensAssociativity> m_DPA;
    std::map<TInput, int> m_DFuncNbrArg;

private:
    static constexpr const char* Channel = "ShuntingYard";

    // Removes the last `count` values from the stack and returns them in their old order, so for
    // `7 - 2` the operator receives 7 and then 2.
    static std::vector<TRslt> Take(std::vector<TRslt>& values, int count)
    {
        // Checked before the iterator arithmetic below, which would otherwise step in front of the
        // first value.
        if (count < 0 || count > std::ssize(values)) {
            throw engine::InvalidOperationError("The expression lacks an operand.");
        }
        std::vector<TRslt> taken(values.end() - count, values.end());
        values.erase(values.end() - count, values.end());
        return taken;
    }

    void Rank(const TInput& token, PrecedensAssociativity rank)
    {
        if (!m_DPA.emplace(token, rank).second) {
            throw engine::ArgumentError("The token is already registered.");
        }
    }

    // Whether `waiting` must be output before `arriving` is stacked. In `8 - 3 - 2` with a
    // left-associative minus the first one goes out, giving (8 - 3) - 2 = 3. A right-associative
    // power stays, so `2 ^ 3 ^ 2` is 2 ^ 9 = 512.
    bool GoesBefore(const TInput& waiting, const TInput& arriving) const
    {
        // A left parenthesis has no rank to look up, and stopping at it keeps operators outside
        // the parentheses from being released early.
        if (!IsAnOperator(waiting) && !IsAFunction(waiting)) {
            return false;
        }
        const auto [precedence, associativity] = m_DPA.at(arriving);
        const int other = m_DPA.at(waiting).Prec;
        return (associativity == Asso::Left && precedence <= other) ||
               (associativity == Asso::Right && precedence < other);
    }

    // The shunting-yard pass: operands go straight to the output, while operators, functions and
    // left parentheses wait on a stack. Gives nothing when the parentheses do not match.
    std::optional<std::vector<TInput>> ToRPN(const std::vector<TInput>& tokens) const
    {
        std::vector<TInput> output;
        std::vector<TInput> waiting;
        const auto releaseWhile = [&](auto condition) {
            for (; !waiting.empty() && condition(waiting.back()); waiting.pop_back()) {
                output.push_back(waiting.back());
            }
        };
        // Outputs what was stacked since the last left parenthesis and leaves that parenthesis on
        // top. False means that the stack ran empty without one.
        const auto releaseToParenthesis = [&] {
            releaseWhile([this](const TInput& top) { return !IsLeftParentesis(top); });
            if (waiting.empty()) {
                Logger::Log("ShuntingYard Parser : Error missing left parentesis", Channel);
            }
            return !waiting.empty();
        };

        for (const TInput& token : tokens) {
            if (IsIdentifier(token)) {
                output.push_back(token);
            } else if (IsAFunction(token)) {
                // Stacked without releasing anything, since a function stands before its arguments
                // and completes no earlier operand.
                waiting.push_back(token);
            } else if (IsSeperator(token)) {
                // Finishes the current argument, so in `f(1 + 2, 3)` the plus is output before the
                // 3. The parenthesis stays for the arguments that follow.
                if (!releaseToParenthesis()) {
                    return std::nullopt;
                }
            } else if (IsAnOperator(token)) {
                // With a function `f` that ranks below plus, `f(1, 2) + 3` leaves `f` waiting here
                // and is evaluated as f(1, 5).
                releaseWhile([&](const TInput& top) { return GoesBefore(top, token); });
                waiting.push_back(token);
            } else if (IsLeftParentesis(token)) {
                waiting.push_back(token);
            } else if (IsRightParentesis(token)) {
                if (!releaseToParenthesis()) {
                    return std::nullopt;
                }
                // Drops the left parenthesis itself, which has no place in postfix order.
                waiting.pop_back();
            }
        }

        releaseWhile([this](const TInput& top) { return IsParentesis(top) == 0; });
        // Right parentheses are not stacked, so what stopped the release is a left one that was
        // not closed.
        if (!waiting.empty()) {
            Logger::Log("ShuntingYard Parser : Error missing with parentesis", Channel);
            return std::nullopt;
        }
        return output;
    }
};

}  // namespace QZ::Utils
