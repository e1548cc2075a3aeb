#pragma once
// A clean end on SIGTERM, SIGINT and SIGHUP (kill, the session's logout, a system shutdown,
// Ctrl+C). The signal handler only writes the signal's number into a pipe; a QSocketNotifier
// on the pipe's other end brings it into the event loop, where the program ends the way its
// own close does (settings written whole, connection closed, locks released by the exit).
//
//   desktop::TerminationSignals::installEarly();          // first thing in main
//   std::optional<desktop::TerminationSignals::EndAtOnce> partida(std::in_place);
//   QApplication app(argc, argv);
//   desktop::TerminationSignals sinais([](int) { /* close the main window, quit */ });
//   db::setAfterAttachHook(&desktop::TerminationSignals::reinstall);
//   ... the start: settings, connection, windows ...
//   QTimer::singleShot(0, [&partida] { partida.reset(); });   // the loop takes them now
//   return app.exec();
//
// The Firebird client installs handlers of its own for SIGINT and SIGTERM at the first attach
// of the process; they shut its connections down and leave the program running on a dead
// connection. So ours are put back after every attach: reinstall() does it, cheaply.
//
// A program puts the handlers in first thing in main, with installEarly(), before its
// application object and its settings: a signal in the first moments of a start then never
// kills the program by its default action. Until its event loop runs nothing reads the pipe,
// and a start may stall where no loop can break it (a lock another process keeps, a message
// box), so the start is one EndAtOnce: a signal ends it at once, a write under way let finish.
// The object, made once the application exists, takes the pipe over and tells, through
// received(), of a signal that came before it. With ZB_TEST_STOP_AFTER_HANDLERS set in its
// environment (the tests do it), installEarly() stops the process with SIGSTOP once the
// handlers are in, so that a test can send a signal at that very moment and then let it go on
// with SIGCONT.
//
// One object at a time per process. Its handlers run while it lives; its destructor gives the
// three signals their default action back.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace desktop {

class TerminationSignals : public QObject {
public:
    using Handler = std::function<void(int signal)>;

    // Installs the handlers now, before any application object: signals from here on wait in
    // the pipe for the object. Does nothing once handlers are in. Also ignores SIGXFSZ, so a
    // write past a file-size limit fails (EFBIG) and is told like a full disk, never a kill.
    static void installEarly();

    // Installs the handlers (or takes over those of installEarly). `onSignal` runs in the
    // event loop, once per signal received, also for those that came before the object.
    explicit TerminationSignals(Handler onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The first signal received: one that came before the object, or the first that reached
    // the event loop; 0 while none has.
    int received() const { return received_; }

    // What is left of `ms` counted from the first signal received: `ms` itself while none has
    // come. A program that ends on a signal bounds the waits of its end with it, so the whole
    // end takes that long from the signal, however late in a wait the signal came.
    static int msLeftOf(int ms);

    // Puts the handlers back when an object lives (anything else may have replaced them);
    // nothing otherwise. Safe from any thread.
    static void reinstall();

    // For a wait that no event loop can break (an attach to a server that does not answer, a
    // lock another process keeps, a whole start before its event loop runs) at a moment when
    // the program holds nothing a clean end would still write back: while one lives, a signal
    // ends the process at once, exit code 0, from the handler itself, or as soon as the writes
    // under way (WriteInProgress) are done. A signal that came before it ends the process when
    // it is made. Guards nest; one thread makes and drops them.
    class EndAtOnce {
    public:
        EndAtOnce();
        ~EndAtOnce();
        EndAtOnce(const EndAtOnce&) = delete;
        EndAtOnce& operator=(const EndAtOnce&) = delete;
    };

    // Around a write that, once begun, is let finish (a file's temporary copy and the rename
    // that puts it in place): an end at once waits for it, and comes when the last one goes,
    // so no temporary file is left behind and the new text is in. Any thread; they nest.
    class WriteInProgress {
    public:
        WriteInProgress();
        ~WriteInProgress();
        WriteInProgress(const WriteInProgress&) = delete;
        WriteInProgress& operator=(const WriteInProgress&) = delete;
    };

    // For the tests of a signal while a program waits on what no event loop can break: with
    // the environment variable `variable` naming a file, waits here for a write lock on it (as
    // fontconfig waits for its cache's lock), which the test keeps until it lets the program
    // go on. Nothing without the variable.
    static void holdForTest(const char* variable);

private:
    void drain();

    Handler onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    int readFd_ = -1;
    int received_ = 0;
};

} // namespace desktop
