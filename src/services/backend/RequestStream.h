// A web request that has not been sent yet, and the way its one result comes back.
#pragma once

#include <exception>
#include <functional>
#include <optional>

#include "core/Engine.h"
#include "engine/network/Http.h"

namespace VEXO::Castellune::Backend {

/// No reply arrived, or one whose status says that the request failed.
struct TransferError : Error {
    explicit TransferError(HttpReply reply) : Error(reply.error), reply(std::move(reply)) {}

    HttpReply reply;
};

/// Is told a fraction from 0 to 1 on every frame of a transfer.
using ProgressReporter = std::function<void(float)>;

/// Sends the request, and hands its reply over at the beginning of a later frame unless `owner` is gone by then.
/// A request without an address is not sent, and nothing is ever handed over.
void SendRequest(const HttpRequest& request, const Object* owner, ProgressReporter progress,
                 std::function<void(const HttpReply&)> onDone);

template <class Result>
class RequestStream {
public:
    /// Throws for a reply that counts as a failure.
    using Parser = Result (*)(const HttpReply&);

    RequestStream(HttpRequest request, ProgressReporter progress, Parser parse)
        : request(std::move(request)), progress(std::move(progress)), parse(parse)
    {
    }

    /// Each call sends the request once. It ends in `onResult` and then `onComplete`, or else in `onError`. When
    /// `owner` is destroyed the request still goes through, but no handler is called; a null owner never is.
    void Subscribe(const Object* owner, std::function<void(const Result&)> onResult,
                   std::function<void(const std::exception&)> onError, std::function<void()> onComplete = {}) const
    {
        SendRequest(request, owner, progress, [=, parse = parse](const HttpReply& reply) {
            std::optional<Result> result;
            try {
                result = parse(reply);
            } catch (const std::exception& error) {
                onError(error);
                return;
            }
            onResult(*result);
            if (onComplete) {
                onComplete();
            }
        });
    }

private:
    HttpRequest request;
    ProgressReporter progress;
    Parser parse;
};

}  // namespace VEXO::Castellune::Backend
