// Folders and limits that make file writes fail, for the tests of every writer.
//
// Small_Tmpfs is a 64 KiB memory file system that can be filled to its last block or
// made read-only. Mounting needs root (CI runs the tests as root); elsewhere it reports
// that it cannot mount and the test skips or takes another way. File_Size_Limit works
// for anyone: it lowers the process's file size limit, so the kernel refuses every write
// past a few bytes (EFBIG) exactly where a full disk would refuse it (ENOSPC), also
// inside a library's buffered writes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

class Small_Tmpfs {
public:
    Small_Tmpfs()
    {
        if (dir_.isValid() && ::geteuid() == 0)
            mounted_ = ::mount("trabex-full-disk", Encoded(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
    }
    // Unmounted even when the test failed; a lazy unmount cannot be refused by a file
    // that is still open.
    ~Small_Tmpfs()
    {
        if (mounted_)
            ::umount2(Encoded(), MNT_DETACH);
    }
    Small_Tmpfs(const Small_Tmpfs&) = delete;
    Small_Tmpfs& operator=(const Small_Tmpfs&) = delete;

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

    // From now on nothing in it can be created, changed, renamed or removed (not even by
    // root, whom file permissions do not stop).
    bool Make_Read_Only()
    {
        return ::mount(nullptr, Encoded(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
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
