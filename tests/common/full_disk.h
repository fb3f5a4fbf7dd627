// Two ways to make file writes fail as on a full disk, for the tests of every writer.
//
// Full_Tmpfs is the real thing: a 64 KiB memory file system filled to its last block.
// Mounting needs root (CI runs the tests as root); elsewhere it reports that it cannot
// mount and the test skips. File_Size_Limit works for anyone: it lowers the process's
// file size limit, so the kernel refuses every write past a few bytes (EFBIG) exactly
// where a full disk would refuse it (ENOSPC), also inside a library's buffered writes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

class Full_Tmpfs {
public:
    Full_Tmpfs()
    {
        if (dir_.isValid() && ::geteuid() == 0)
            mounted_ = ::mount("trabex-full-disk", Encoded(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
    }
    // Unmounted even when the test failed; a lazy unmount cannot be refused by a file
    // that is still open.
    ~Full_Tmpfs()
    {
        if (mounted_)
            ::umount2(Encoded(), MNT_DETACH);
    }
    Full_Tmpfs(const Full_Tmpfs&) = delete;
    Full_Tmpfs& operator=(const Full_Tmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    QString Path() const { return dir_.path(); }
    QString File(const QString& name) const { return dir_.filePath(name); }

    // Writes a filler file until the file system has no block left; true when it is full.
    bool Fill() const
    {
        QFile filler(File(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        // Single bytes use up the rest of a partly written block.
        while (filler.write("x", 1) == 1) {
        }
        return true;
    }

private:
    const char* Encoded()
    {
        encoded_ = QFile::encodeName(dir_.path());
        return encoded_.constData();
    }

    QTemporaryDir dir_;
    QByteArray encoded_;
    bool mounted_ = false;
};

// While it lives, no file of this process can grow past `bytes`.
class File_Size_Limit {
public:
    explicit File_Size_Limit(rlim_t bytes)
    {
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_limit_);
        rlimit limit = old_limit_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~File_Size_Limit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_limit_);
        std::signal(SIGXFSZ, old_handler_);
    }
    File_Size_Limit(const File_Size_Limit&) = delete;
    File_Size_Limit& operator=(const File_Size_Limit&) = delete;

private:
    rlimit old_limit_{};
    void (*old_handler_)(int) = nullptr;
};
