#pragma once

// What /proc says about each thread of this process: whether it runs, and at what priority.
// Picture workers lower their own priority, so tests tell them apart by it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

struct ThreadState {
    char state;   // R while running
    int nice;
};

// Each thread of this process by thread id: fields 3 and 19 of its stat line.
inline QMap<QString, ThreadState> threadStates()
{
    using namespace Qt::StringLiterals;
    QMap<QString, ThreadState> threads;
    QDirIterator tasks(u"/proc/self/task"_s, QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        const QString dir = tasks.next();
        QFile stat(dir + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            continue;   // the thread has ended meanwhile
        const QByteArray line = stat.readAll();
        // The command name may hold spaces: count the fields after its closing parenthesis.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        threads.insert(QFileInfo(dir).fileName(), {fields.at(0).at(0), fields.at(16).toInt()});
    }
    return threads;
}
