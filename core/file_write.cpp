// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_write.h"

#include "core/translate.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names, through any symbolic links; the path itself when
// the link leads nowhere yet.
std::string resolved(const std::string& path)
{
    struct stat link { };
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string out(real);
    std::free(real);
    return out;
}

bool writeAll(int fd, std::string_view bytes)
{
    const char* at = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            // A device that takes nothing and says nothing is full.
            errno = ENOSPC;
            return false;
        }
        at += n;
        left -= size_t(n);
    }
    return true;
}

// A name no other writer uses: the process, a counter and the clock.
std::string temporaryName(const std::string& target)
{
    static std::atomic<unsigned> counter {0};
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return folderOf(target) + "/." + baseOf(target) + "." + std::to_string(::getpid()) + "-"
        + std::to_string(counter++) + "-" + std::to_string(now.tv_nsec) + ".part";
}

std::string failureMessage(const std::string& path, int error, bool hadOld)
{
    return lang::format(hadOld
            ? lang::translate("FileWrite", "Файл «%1» не записан: %2; прежний файл не изменён.")
            : lang::translate("FileWrite", "Файл «%1» не записан: %2; файл не создан."),
        {path, writeFailureReason(error)});
}

} // namespace

std::string writeFailureReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return lang::translate("FileWrite", "диск заполнен");
    case EROFS:
        return lang::translate("FileWrite", "папка только для чтения");
    case EACCES:
    case EPERM:
        return lang::translate("FileWrite", "нет права записи в эту папку");
    case ENOENT:
    case ENOTDIR:
        return lang::translate("FileWrite", "папки нет");
    case EISDIR:
        return lang::translate("FileWrite", "это папка");
    case ENAMETOOLONG:
        return lang::translate("FileWrite", "слишком длинное имя");
    case EIO:
        return lang::translate("FileWrite", "ошибка ввода-вывода на диске");
    default:
        return lang::format(
            lang::translate("FileWrite", "ошибка записи (%1)"), {std::strerror(error)});
    }
}

std::string writeFileWhole(
    const std::string& path, std::string_view bytes, const std::string& shownAs)
{
    const auto message = [&](int error, bool hadOld) {
        return failureMessage(shownAs.empty() ? path : shownAs, error, hadOld);
    };
    if (path.empty())
        return message(ENOENT, false);
    const std::string target = resolved(path);
    struct stat old { };
    const bool hadOld = ::stat(target.c_str(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode))
        return message(EISDIR, true);

    if (hadOld && !S_ISREG(old.st_mode)) {
        // A device or a pipe cannot be replaced, only written.
        const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return message(errno, true);
        const bool ok = writeAll(fd, bytes);
        const int error = errno;
        ::close(fd);
        return ok ? std::string() : message(error, true);
    }

    std::string temporary;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        temporary = temporaryName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        // A folder that is there but takes no new file (/proc) is not "missing".
        struct stat folder { };
        const bool folderThere
            = ::stat(folderOf(target).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
        return message(error == ENOENT && folderThere ? EACCES : error, hadOld);
    }

    const auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        return message(error, hadOld);
    };
    if (!writeAll(fd, bytes))
        return fail(errno);
    // Keep the old file's permissions; a new one has the umask's.
    if (hadOld)
        ::fchmod(fd, old.st_mode & 07777);
    struct stat written { };
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::fstat(fd, &written) != 0)
        return fail(errno);
    if (written.st_size != off_t(bytes.size()))
        return fail(ENOSPC);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);

    // The rename itself is durable once the folder is.
    const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}
