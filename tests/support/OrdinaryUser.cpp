/*
 * Runs the work directly, or when running as root in a forked child that drops to an unprivileged
 * user and sends its text back through a pipe.
 */
#include "support/OrdinaryUser.h"

#include <exception>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

QByteArray textOf(const std::function<QByteArray()>& work)
{
    try {
        return work();
    } catch (const std::exception& e) {
        return QByteArray("exception: ") + e.what();
    }
}

} // namespace

QByteArray asOrdinaryUser(const std::function<QByteArray()>& work)
{
    if (geteuid() != 0)
        return textOf(work);
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return "no child process";
    }
    if (child == 0) {
        close(fds[0]);
        constexpr uid_t nobody = 65534;
        // The group is changed first, because once the user is no longer root setgid would be
        // refused.
        const QByteArray text = setgid(nobody) == 0 && setuid(nobody) == 0 ? textOf(work) : "no setuid";
        const ssize_t written = write(fds[1], text.constData(), size_t(text.size()));
        // _exit skips the atexit handlers and static destructors that the forked copy must not
        // run; the parent never reads the status.
        _exit(written == text.size() ? 0 : 1);
    }
    // Closing the parent's write end lets read return 0 once the child exits, which ends the loop.
    close(fds[1]);
    QByteArray text;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, qsizetype(n));
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return text;
}

} // namespace testsupport
