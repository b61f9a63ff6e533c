// A real web server on 127.0.0.1, for tests of what the game sends and of how it takes the replies.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/network/Http.h"

class TestServer {
public:
    /// A secure server has a certificate of its own making: set `GetHttp().trustedCertificates` to `Certificate()`.
    enum class Security { Plain, Tls };

    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
        /// The decoded fields of a form.
        std::map<std::string, std::string> form;
    };
    struct Answer {
        int status = 200;
        std::string body;
        engine::HttpFields headers;
    };

    explicit TestServer(Security security = Security::Plain);
    ~TestServer();

    std::string Url(const std::string& path = "/") const;
    std::filesystem::path Certificate() const;

    /// Applies to every request from now on.
    void AnswerWith(Answer answer);
    /// While it is held, the server takes requests but answers none.
    void Hold(bool held);
    /// All that have arrived, in order.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Runs frames until every web request has its reply, and one more. Frames take no real time, so `RunUntil` would
/// give up before a server can answer.
void RunUntilWebIsIdle();
