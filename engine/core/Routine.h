#pragma once
// Resumable routines on C++20 coroutines. A routine belongs to a component; starting one runs it
// at once up to its first wait. Waits:
//   co_await NextFrame{};           resume on the next frame
//   co_await WaitForSeconds(n);     resume on the first frame at which n scaled seconds have
//                                   passed (n <= 0 still waits one frame)
//   co_await WaitWhile(predicate);  checked once a frame from the next frame on
//   co_await WaitUntil(predicate);
//   co_await WaitUntilWoken(predicate);  as WaitUntil, but the predicate is asked only once the
//                                   owner has woken its routines (Component::WakeRoutines) since
//                                   the wait began: for a condition only the owner's own code
//                                   makes true, which wakes them when it does. Until then the
//                                   routine costs the resume pass nothing.
//   co_await OtherRoutine();        runs a nested routine to its end
// Routines resume once a frame, after the update hooks, in the order they were started.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineEntry;

enum class WaitKind { None, Frame, Seconds, While, Until, UntilWoken };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;         // for Seconds: how long
    double since = 0.0;           // scaled time when the wait began
    uint64_t frame = 0;           // frame the wait began in
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;                // scheduler entry (shared by the nested chain)
        std::coroutine_handle<promise_type> parent;  // routine waiting for this one
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames come from per-size free lists that keep what routines gave back.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return bool(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another one runs it as a nested step.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Base of the wait awaitables: records the wait on the routine's scheduler entry.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

/// The waits without a predicate record just their kind and length (most routines wait a frame
/// at a time, so these carry no std::function to copy or destroy).
struct PlainWait {
    WaitKind kind = WaitKind::Frame;
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct NextFrame : PlainWait {
    NextFrame() { kind = WaitKind::Frame; }
};
struct WaitForSeconds : PlainWait {
    explicit WaitForSeconds(double length) {
        kind = WaitKind::Seconds;
        seconds = length;
    }
};
struct WaitWhile : WaitAwaiter {
    explicit WaitWhile(std::function<bool()> predicate) {
        state.kind = WaitKind::While;
        state.predicate = std::move(predicate);
    }
};
struct WaitUntil : WaitAwaiter {
    explicit WaitUntil(std::function<bool()> predicate) {
        state.kind = WaitKind::Until;
        state.predicate = std::move(predicate);
    }
};

struct WaitUntilWoken : WaitAwaiter {
    explicit WaitUntilWoken(std::function<bool()> predicate) {
        state.kind = WaitKind::UntilWoken;
        state.predicate = std::move(predicate);
    }
};

/// Names a started routine, so it can be stopped or asked whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    /// True while the routine has not finished and was not stopped.
    bool Running() const;
    bool operator==(const RoutineHandle& other) const { return id_ == other.id_; }

private:
    uint64_t id_ = 0;
};

}  // namespace engine
