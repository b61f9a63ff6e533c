// The one account of this installation.
#pragma once

#include <optional>
#include <string>

#include "services/backend/BackendResponse.h"

namespace VEXO::IntroMenu::AccountManagement {

struct AccountException : Error {
    using Error::Error;
};

/// A random identifier in the form "3f2b8c1e-9a4d-4e7b-8c55-0d1f2a3b4c5d".
std::string NewUuid();

class Account {
public:
    using Errors = Castellune::Backend::BackendErrorDictionary;

    /// A cause is attached with `std::throw_with_nested`.
    struct FormatException : Error {
        enum class ErrorType { None, InvalidEmail };

        explicit FormatException(ErrorType errorType, const std::string& message = "The account is not well formed")
            : Error(message), errorType(errorType)
        {
        }

        ErrorType errorType;
    };

    static void Describe(TypeBuilder<Account>& type);

    Account() : Account(NewUuid(), std::nullopt, false) {}
    Account(std::string uuid, std::optional<std::string> email, bool newsletter);

    const std::string& UUID() const { return uuid; }
    /// None until one is given. The stored form cannot tell none from empty, so a loaded account always has one.
    const std::optional<std::string>& Email() const { return email; }
    /// Throws `FormatException`, changing nothing, unless something like "a@b." is somewhere in the text.
    void SetEmail(const std::string& value);
    bool Newsletter() const { return newsletter; }
    void SetNewsletter(bool value);
    /// Whether the backend has accepted this account.
    bool Registered() const { return registered; }
    void Register() { registered = true; }
    const Errors& BackendErrors() const { return backendErrors; }
    void SetBackendErrors(Errors value) { backendErrors = std::move(value); }

    /// `Restore` takes back the latest change of the address and of the newsletter choice, unless `Apply` kept it.
    void Apply();
    void Restore();

    std::string ToString() const;

    /// For screens to share; the account itself never raises it.
    Event<> OnBackendErrorsUpdated;

private:
    std::string StoredEmail() const { return email.value_or(""); }
    void SetStoredEmail(std::string value) { email = std::move(value); }

    std::string uuid;
    bool newsletter;
    std::optional<std::string> email;
    bool registered = false;
    Errors backendErrors;
    bool oldNewsletter;
    std::optional<std::string> oldEmail;
};

constexpr std::string_view EnumNames(Account::FormatException::ErrorType)
{
    return "None InvalidEmail";
}

}  // namespace VEXO::IntroMenu::AccountManagement
