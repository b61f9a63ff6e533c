/*
 * Holds the account's data, with one step of undo for the address and the newsletter choice.
 * Setters save the value they replace, Apply makes the present values the saved ones, and Restore
 * goes back to them.
 */
#include "services/account/Account.h"

#include <random>

#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::IntroMenu::AccountManagement {
namespace {

/// Whether the pattern ".+@.+\.+" is found. It is loose on purpose: only the backend can tell a real address.
bool HoldsEmail(std::string_view text)
{
    return std::ranges::any_of(Split(text, '\n'), [](const std::string& line) {
        // Searching from 1 demands a character before the sign, and from at + 2 one after it:
        // "a@b." passes, while "@b.c" and "a@.c" do not.
        const std::size_t at = line.find('@', 1);
        return at != std::string::npos && line.find('.', at + 2) != std::string::npos;
    });
}

}  // namespace

std::string NewUuid()
{
    // Not the game's generator: with its 32-bit seed, two installations would soon share an identifier.
    std::random_device entropy;
    // Keeps the top bits: 12 of them give at most fff, three digits.
    const auto bits = [&entropy](unsigned count) { return entropy() >> (32U - count); };
    constexpr unsigned Variant = 0x8000;
    // The fourth group lies between 8000 and bfff, as a version 4 UUID requires.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), Variant | bits(14),
                       bits(16), bits(32));
}

void Account::Describe(TypeBuilder<Account>& type)
{
    type.Field("uuid", &Account::uuid)
        .Field("newsletter", &Account::newsletter)
        .Field("email", &Account::StoredEmail, &Account::SetStoredEmail)
        .Field("registered", &Account::registered)
        .Field("backendErrors", &Account::backendErrors);
}

Account::Account(std::string uuid, std::optional<std::string> email, bool newsletter)
    : uuid(std::move(uuid)), newsletter(newsletter), email(email), oldNewsletter(newsletter), oldEmail(email)
{
}

void Account::SetEmail(const std::string& value)
{
    if (!HoldsEmail(value)) {
        throw FormatException(FormatException::ErrorType::InvalidEmail, "Email is not properly formatted");
    }
    oldEmail = std::exchange(email, value);
}

void Account::SetNewsletter(bool value)
{
    oldNewsletter = std::exchange(newsletter, value);
}

void Account::Apply()
{
    oldEmail = email;
    oldNewsletter = newsletter;
}

// Only one step is kept: after a, b and c without Apply, it returns to b.
void Account::Restore()
{
    email = oldEmail;
    newsletter = oldNewsletter;
}

std::string Account::ToString() const
{
    return fmt::format("Account[{},{},{}]", uuid, newsletter ? "True" : "False", StoredEmail());
}

}  // namespace VEXO::IntroMenu::AccountManagement
