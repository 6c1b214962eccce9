// The end of the program asked for from outside: a signal (SIGTERM from a
// logout, SIGHUP from a closed terminal, SIGINT from Ctrl+C) or the desktop's
// session manager. Either ends the program as closing the start window does,
// so the forms are destroyed in order and keep what they keep at a normal end.
#pragma once

#include <memory>

class SessionEndWatcher;

class SessionEnd {
  public:
    // Catches the three signals (those a parent set to be ignored stay
    // ignored) once the application object exists.
    SessionEnd();
    // Gives the signals back their earlier handling.
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // True once an end was asked for. The message loop is not started then:
    // an end that came in a loop run before it (a message box at start) has
    // already closed the windows.
    bool Requested() const;

  private:
    // Owns the wake-up's notifier and the watch on the application's quit.
    std::unique_ptr<SessionEndWatcher> watcher_;
};
