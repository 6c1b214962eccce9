#include "platform/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>

namespace {

constexpr int EndSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr std::size_t EndSignalCount = std::size(EndSignals);

// The handler only writes a byte into this pipe; its read end wakes the
// message loop, where the end runs.
int wakeRead = -1;
int wakeWrite = -1;
// Atomic without a lock, so the handler may count on it in any thread.
std::atomic<int> signalsCaught{0};
static_assert(std::atomic<int>::is_always_lock_free);

struct sigaction previousActions[EndSignalCount];
bool caught[EndSignalCount] = {};

// Runs in whatever thread the signal lands on, between any two instructions
// of it, so it touches nothing but the pipe and the count. A signal while the
// end already runs (or hangs) ends the program at once, by that signal's
// default action: it stays pending until this handler returns.
void OnEndSignal(int number) {
    const int savedErrno = errno;
    if (signalsCaught.fetch_add(1) == 0) {
        const char wake = 1;
        // The pipe does not block; the first byte is all the loop needs.
        [[maybe_unused]] const ssize_t written = write(wakeWrite, &wake, 1);
    } else {
        signal(number, SIG_DFL);
        raise(number);
    }
    errno = savedErrno;
}

bool OpenWakePipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    wakeRead = ends[0];
    wakeWrite = ends[1];
    return true;
}

void CatchEndSignals() {
    struct sigaction action = {};
    action.sa_handler = &OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < EndSignalCount; ++i) {
        if (sigaction(EndSignals[i], nullptr, &previousActions[i]) != 0) continue;
        // A program started with nohup, or in the background of a script,
        // was told to outlive that signal: it keeps doing so.
        if (previousActions[i].sa_handler == SIG_IGN) continue;
        caught[i] = sigaction(EndSignals[i], &action, nullptr) == 0;
    }
}

}  // namespace

// Runs the end in the message loop once the handler has woken it, and notes
// the session manager's end.
class SessionEndWatcher : public QObject {
  public:
    SessionEndWatcher() : notifier_(wakeRead, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Woken(); });
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool requested = false;

  protected:
    // The session manager's end of the session (its "Die" message) reaches
    // the program as the application's quit event, which closes every window
    // and ends the loops as a normal close does; only the flag is set here,
    // for an end that comes before the message loop runs. Its earlier request
    // to save (commitDataRequest) is left alone: the session may still be
    // cancelled then, and the program keeps nothing but what its forms write
    // when they are destroyed.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Quit && target == QCoreApplication::instance())
            requested = true;
        return false;
    }

  private:
    void Woken() {
        char drained[16];
        while (read(wakeRead, drained, sizeof drained) > 0) {
        }
        End();
    }

    // What closing the start window does, from whatever loop is running:
    // every window is closed, modal windows and message boxes first (their
    // nested loops end when they hide), then every loop is told to end, the
    // main one included. Each returns once the code it runs comes back to it,
    // so an action under way (a file being written) finishes first; a loop
    // that code opens after this ends at once. The forms are destroyed when
    // the application's message loop has returned, as after a normal close.
    void End() {
        requested = true;
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    }

    QSocketNotifier notifier_;
};

SessionEnd::SessionEnd() {
    signalsCaught = 0;
    if (!OpenWakePipe()) {
        std::perror("The program cannot catch the end of the session");
        return;
    }
    watcher_ = std::make_unique<SessionEndWatcher>();
    CatchEndSignals();
}

SessionEnd::~SessionEnd() {
    for (std::size_t i = 0; i < EndSignalCount; ++i) {
        if (caught[i]) sigaction(EndSignals[i], &previousActions[i], nullptr);
        caught[i] = false;
    }
    watcher_.reset();
    if (wakeRead >= 0) close(wakeRead);
    if (wakeWrite >= 0) close(wakeWrite);
    wakeRead = wakeWrite = -1;
}

bool SessionEnd::Requested() const {
    return watcher_ && watcher_->requested;
}
