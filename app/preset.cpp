// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/preset.h"

#include "app/translation.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A preset is a handful of lines; anything this large is no preset, and is not read.
constexpr qint64 kLargestPreset = 64 * 1024;

QString notAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return said(QT_TRANSLATE_NOOP("mrtumbo", "it is a folder, not a file"));
    if (S_ISFIFO(mode))
        return said(QT_TRANSLATE_NOOP("mrtumbo", "it is a pipe (FIFO), not a file"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return said(QT_TRANSLATE_NOOP("mrtumbo", "it is a device, not a file"));
    if (S_ISSOCK(mode))
        return said(QT_TRANSLATE_NOOP("mrtumbo", "it is a socket, not a file"));
    return {};
}

QString unreadable(int error)
{
    if (error == EACCES || error == EPERM)
        return said(QT_TRANSLATE_NOOP("mrtumbo", "it cannot be read: permission denied"));
    return said(QT_TRANSLATE_NOOP("mrtumbo", "it cannot be read (%1)")).arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString tooLarge()
{
    return said(QT_TRANSLATE_NOOP("mrtumbo", "it is larger than %1 KiB")).arg(kLargestPreset / 1024);
}

} // namespace

QList<PresetLine> parsePreset(const QByteArray& text)
{
    QList<PresetLine> lines;
    QByteArrayView rest(text);
    // A byte order mark, as some editors write at the start of a UTF-8 file.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    int number = 0;
    bool inOurSection = true;
    QString section;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView raw = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        ++number;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // The keys are written without a section, or under [General] as Qt writes them;
            // keys under any other section are not ours.
            section = line.sliced(1, line.size() - 2).trimmed();
            inOurSection = section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = equals < 0 ? QString() : line.first(equals).trimmed();
        if (key.isEmpty()) {
            lines.append({number, QString(), line});
            continue;
        }
        lines.append({number, inOurSection ? key : u'[' + section + u']' + key, line.sliced(equals + 1).trimmed()});
    }
    return lines;
}

Preset readPresetFile(const QString& path)
{
    Preset preset;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        // No preset is the usual case; one that is there but cannot be reached is told.
        if (errno != ENOENT) {
            preset.path = path;
            preset.refused = unreadable(errno);
        }
        return preset;
    }
    preset.path = path;
    if (!S_ISREG(status.st_mode)) {
        preset.refused = notAFile(status.st_mode);
        return preset;
    }
    if (status.st_size > kLargestPreset) {
        preset.refused = tooLarge();
        return preset;
    }
    // Without blocking, in case the file was swapped for a pipe since: then the check after
    // opening refuses it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        preset.refused = unreadable(errno);
        return preset;
    }
    QByteArray text;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        preset.refused = notAFile(status.st_mode);
    } else {
        // One byte more than allowed tells a file that grew since.
        text.resize(kLargestPreset + 1);
        qsizetype got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, size_t(text.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                preset.refused = unreadable(errno);
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        text.truncate(got);
        if (preset.refused.isEmpty() && got > kLargestPreset)
            preset.refused = tooLarge();
    }
    ::close(fd);
    if (preset.refused.isEmpty())
        preset.lines = parsePreset(text);
    return preset;
}

Preset readPreset()
{
    // As the XDG base directory rules have it: the folders in order of importance, relative
    // ones ignored, /etc/xdg where none is given.
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    }
    if (folders.isEmpty())
        folders << QStringLiteral("/etc/xdg");
    for (const QString& folder : std::as_const(folders)) {
        Preset preset = readPresetFile(folder + QStringLiteral("/mrtumbo/mrtumbo.conf"));
        if (!preset.path.isEmpty())
            return preset;
    }
    return {};
}
