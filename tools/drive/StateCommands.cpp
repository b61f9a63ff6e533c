// Checking, changing and printing the game's state.
#include <fmt/format.h>

#include "drive/Commands.h"
#include "drive/Subjects.h"
#include "engine/base/Text.h"

namespace drive {
namespace {

/// Numbers that differ by less are equal.
constexpr double Tolerance = 0.001;

// Whole numbers are compared exactly, so the tolerance never blurs them. "1" and "1.0" are
// compared as numbers and are equal, as are 0.3004 and 0.3. Other text is either equal or
// unordered.
std::partial_ordering Compare(const std::string& actual, const std::string& expected)
{
    if (const auto left = ParseInteger(actual), right = ParseInteger(expected); left && right) {
        return *left <=> *right;
    }
    if (const auto left = ParseNumber(actual), right = ParseNumber(expected); left && right) {
        return std::abs(*left - *right) < Tolerance ? std::partial_ordering::equivalent : *left <=> *right;
    }
    return actual == expected ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

/// "SUBJECT OPERATOR VALUE", or a subject alone, which must be true.
class Condition {
public:
    explicit Condition(Words words) : subject(words[0])
    {
        if (words.size() == 3) {
            relation = words[1];
            expected = words[2];
        } else if (words.size() != 1) {
            throw Failure("a condition is SUBJECT, or SUBJECT OPERATOR VALUE");
        }
        // The result does not matter; the call throws for an unknown operator. Left to Holds, that
        // failure would be caught as an unmet condition, and "until" would wait out its whole
        // timeout.
        Relates("");
    }

    /// A subject that names nothing, or nothing yet, meets no condition.
    bool Holds()
    {
        try {
            const std::string actual = Show(ReadSubject(subject));
            // Set before the comparison, so a failed check can report the value that it saw.
            finding = fmt::format("{} is {}", subject, actual);
            return Relates(actual);
        } catch (const Failure& failure) {
            finding = failure.what();
            return false;
        }
    }

    /// What the last check found.
    std::string finding;

private:
    bool Relates(const std::string& actual) const
    {
        // Unordered text makes "!=" true and the other comparisons false, so "<" never holds
        // between two different words.
        const auto order = Compare(actual, expected);
        const bool contains = actual.find(expected) != std::string::npos;
        const std::pair<std::string_view, bool> outcomes[] = {
            {"==", order == 0}, {"!=", order != 0}, {"<", order < 0},       {"<=", order <= 0},
            {">", order > 0},   {">=", order >= 0}, {"contains", contains}, {"lacks", !contains},
        };
        for (const auto& [name, outcome] : outcomes) {
            if (name == relation) {
                return outcome;
            }
        }
        throw Failure(fmt::format("there is no operator '{}'", relation));
    }

    std::string subject;
    // These defaults turn a subject alone into "SUBJECT == true".
    std::string relation = "==";
    std::string expected = "true";
};

// Judges the state as it is now and runs no frame.
void Expect(Session&, Words arguments)
{
    if (Condition condition(arguments); !condition.Holds()) {
        throw Failure(condition.finding);
    }
}

void Until(Session& session, Words arguments)
{
    float timeout = Session::DefaultTimeout;
    // More than two words are required so that a subject is left over. "Door.open within 5" gives
    // a timeout of 5 and the lone subject "Door.open".
    if (arguments.size() > 2 && arguments[arguments.size() - 2] == "within") {
        timeout = ToNumber(arguments.back());
        arguments = arguments.first(arguments.size() - 2);
    }
    Condition condition(arguments);
    if (!session.RunUntil([&] { return condition.Holds(); }, timeout)) {
        // The finding comes from the last test, so the message tells the state at the end of the
        // wait.
        throw Failure(fmt::format("after {} seconds, {}", timeout, condition.finding));
    }
}

void Print(Session&, Words subjects)
{
    for (const std::string& subject : subjects) {
        fmt::print("{} = {}\n", subject, Show(ReadSubject(subject)));
    }
}

void Set(Session& session, Words arguments)
{
    // Words are joined again with single spaces, so a text of several words needs no quotes unless
    // its spacing matters.
    WriteSubject(arguments[0], Join({arguments.begin() + 1, arguments.end()}, " "));
    session.RunFrames();
}

void Call(Session& session, Words arguments)
{
    // A null result prints nothing. Other results are printed before the frame runs, so they are
    // shown even if that frame fails.
    if (const Value result = CallSubject(arguments[0], arguments.subspan(1)); !result.IsNull()) {
        fmt::print("{} = {}\n", arguments[0], Show(result));
    }
    session.RunFrames();
}

}  // namespace

// Accepts counts words only, so "expect" with two arguments passes there and is refused by
// Condition.
std::vector<Command> StateCommands()
{
    return {
        {"expect SUBJECT [OPERATOR VALUE]", Expect},
        {"until SUBJECT [OPERATOR VALUE] [within SECONDS]", Until},
        {"print SUBJECT...", Print},
        {"set SUBJECT VALUE...", Set},
        {"call SUBJECT [ARGUMENT...]", Call},
        {"dump [OBJECT]", Dump},
    };
}

}  // namespace drive
