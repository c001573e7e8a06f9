#pragma once

// What both programs of the start-up benchmark do once their window has drawn its first frame:
// print "first-frame SHARED_OBJECTS PEAK_KB CPU_US" on standard output (the shared objects
// mapped, the peak resident memory and the processor time used, all threads, at that moment),
// stay up for the milliseconds given as their only
// argument (0 when none), then quit. The benchmark times the line from outside and reads the
// peak memory of the whole process when it has finished.

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace courtmark::bench {

inline int mappedSharedObjects() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    QSet<QByteArray> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int path = line.indexOf('/');
        if (path >= 0 && line.indexOf(".so", path) >= 0) files.insert(line.mid(path));
    }
    return int(files.size());
}

// The peak resident memory so far, in KiB (VmHWM).
inline long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Processor time of the whole process so far, in microseconds.
inline long long cpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

inline int lingerMilliseconds(int argc, char** argv) {
    return argc > 1 ? std::atoi(argv[1]) : 0;
}

inline bool reportFirstFrame(QQuickWindow* window, int lingerMs) {
    if (window == nullptr) return false;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [lingerMs] {
            static bool reported = false;
            if (reported) return;
            reported = true;
            const long long cpu = cpuMicroseconds();
            std::printf("first-frame %d %ld %lld\n", mappedSharedObjects(), peakKilobytes(), cpu);
            std::fflush(stdout);
            QTimer::singleShot(lingerMs, qApp, &QCoreApplication::quit);
        },
        Qt::DirectConnection);
    return true;
}

}  // namespace courtmark::bench
