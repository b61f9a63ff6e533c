/*
 * Runs an HTTP or HTTPS server on a thread of its own, records the GET and POST requests that
 * reach it, and replies with the answer that is set at the time. One mutex guards the requests,
 * the answer and the hold, which the test and the server's handlers share. The constructor returns
 * once the server runs; the destructor lifts the hold, stops the server and joins its thread, in
 * that order.
 */
#include "support/TestServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/runtime/Runtime.h"
#include "support/Folders.h"

using namespace std::chrono_literals;

struct TestServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see a request that is still held.
        requests.push_back({request.method,
                            request.path,
                            request.get_header_value("Content-Type"),
                            request.body,
                            {request.params.begin(), request.params.end()}});
        // Waiting gives up the mutex, so AnswerWith, Hold and Requests can go on meanwhile. The
        // answer is read afterwards: one that is set during a hold also goes to the requests
        // already waiting.
        released.wait(lock, [this] { return !isHeld; });
        response.status = answer.status;
        response.body = answer.body;
        // An idle connection would keep the server from stopping.
        response.set_header("Connection", "close");
        for (const auto& [name, value] : answer.headers) {
            response.set_header(name, value);
        }
    }

    TemporaryFolder keys;
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    bool isHeld = false;
    Answer answer;
    std::vector<Request> requests;
};

TestServer::TestServer(Security security) : state(std::make_unique<State>())
{
    if (security == Security::Tls) {
        const std::string key = state->keys.Path() / "key.pem";
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
            key, Certificate().string());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        state->server = std::make_unique<httplib::SSLServer>(Certificate().c_str(), key.c_str());
    } else {
        state->server = std::make_unique<httplib::Server>();
    }
    // Binds the bare pointer, which stays valid because the destructor joins the thread before the
    // state is destroyed.
    const auto serve = std::bind_front(&State::Serve, state.get());
    state->server->Get(".*", serve).Post(".*", httplib::Server::Handler(serve));

    // The system picks a free port, so servers that run at the same time do not collide.
    const int port = state->server->bind_to_any_port("127.0.0.1");
    if (port < 0) {
        throw std::runtime_error("The test server cannot listen");
    }
    state->address = fmt::format("{}://127.0.0.1:{}", security == Security::Tls ? "https" : "http", port);
    state->thread = std::thread([server = state->server.get()] { server->listen_after_bind(); });
    // Stopping a server that is not yet running would be lost on it.
    while (!state->server->is_running()) {
        std::this_thread::sleep_for(1ms);
    }
}

TestServer::~TestServer()
{
    // A handler still waiting on the hold would keep the server's thread from ending, and the join
    // below would hang.
    Hold(false);
    state->server->stop();
    state->thread.join();
}

std::string TestServer::Url(const std::string& path) const
{
    return state->address + path;
}

std::filesystem::path TestServer::Certificate() const
{
    return state->keys.Path() / "certificate.pem";
}

void TestServer::AnswerWith(Answer answer)
{
    const std::lock_guard lock(state->mutex);
    state->answer = std::move(answer);
}

void TestServer::Hold(bool held)
{
    const std::lock_guard lock(state->mutex);
    state->isHeld = held;
    state->released.notify_all();
}

std::vector<TestServer::Request> TestServer::Requests() const
{
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

void RunUntilWebIsIdle()
{
    // So short that waiting for a slow server hardly moves the game's clock.
    constexpr float FrameSeconds = 0.001F;
    while (engine::GetHttp().IsBusy()) {
        engine::Runtime::Current().Step(FrameSeconds);
        std::this_thread::sleep_for(1ms);
    }
    engine::Runtime::Current().Step(FrameSeconds);
}
