#pragma once
// Runs a test's body in a child process and returns what it reports: for what binds a whole
// process (a file-size limit, another process holding a file, a user without root's rights).
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// As root the child first becomes "nobody" when dropRoot is set, so file permissions bind it as
// they bind a player's process. A child that dies or cannot report says "child failed: STATUS".
inline std::string inChild(const std::function<std::string()>& body, bool dropRoot = false) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (dropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        std::string report = body();
        if (write(fds[1], report.data(), report.size()) != ssize_t(report.size())) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, std::size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: " + std::to_string(status);
    return report;
}
