// The program as its main starts it, driven by the session-end tests: it
// opens the calculator window from the start window, acts as its first
// argument says, writes "ready" to standard output and waits for the test's
// signal. The init file goes into the folder given as second argument.
//   none      no computation
//   compute   "Compute!" with a muzzle velocity of 850 m/s, then 700 typed
//   message   the same, then a message box over the calculator window
//   session   the same as message, and from inside the message box the
//             application's quit event, as Qt delivers the session manager's
//             end of the session
//   start     the application's quit event from the first loop that runs:
//             the message box about an unreadable init file, at start
//   stall     the same as compute, and "ending" once the message loop has
//             returned, after which it waits before the forms are destroyed
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

#include "platform/application.h"
#include "platform/base.h"
#include "platform/qtservices.h"
#include "platform/sysutils.h"
#include "ui/program.h"

namespace {

void Announce(const char* word) {
    std::printf("%s\n", word);
    std::fflush(stdout);
}

// As Qt delivers the session manager's end of the session ("Die").
void EndSessionAsTheManagerDoes() {
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

// Runs in the calculator window's modal loop.
void Act(const std::string& mode) {
    if (mode != "none") {
        vstup->Edit4->SetText("850");
        vstup->Button3->Click();
        vstup->Edit4->SetText("700");
    }
    if (mode == "message" || mode == "session") {
        // From inside the message box's own loop.
        QTimer::singleShot(0, vstup->Window(), [mode] {
            Announce("ready");
            if (mode == "session") EndSessionAsTheManagerDoes();
        });
        ShowMessage("A message over the calculator window.");
        return;
    }
    Announce("ready");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string mode = argv[1];
    QtServices qtServices;
    TApplication application(argc, argv);
    setServices(&qtServices);
    SetInitFileFolder(argv[2]);
    if (mode == "start") {
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            Announce("ready");
            EndSessionAsTheManagerDoes();
        });
    }
    CreateWindows(application);
    QTimer::singleShot(0, zakladni->Window(), [mode] {
        QTimer::singleShot(0, vstup->Window(), [mode] { Act(mode); });
        zakladni->Button1->Click();
    });
    application.Run();
    if (mode == "stall") {
        Announce("ending");
        for (;;) pause();
    }
    return 0;
}
