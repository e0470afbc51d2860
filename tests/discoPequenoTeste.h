#pragma once
// A small memory file system mounted over a folder for one test (root only),
// which the test can fill to the last byte: a full disk where the test wants
// it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace kvtest {

class DiscoPequeno
{
public:
    explicit DiscoPequeno(const QString &pasta) : prvPasta(QFile::encodeName(pasta))
    {
        QDir().mkpath(pasta);
        prvMontado = ::geteuid() == 0 &&
                     ::mount("tmpfs", prvPasta.constData(), "tmpfs", 0, "size=48m,mode=0755") == 0;
    }
    ~DiscoPequeno()
    {
        if (prvMontado)
            ::umount2(prvPasta.constData(), MNT_DETACH);
    }
    DiscoPequeno(const DiscoPequeno &) = delete;
    DiscoPequeno &operator=(const DiscoPequeno &) = delete;
    bool Montado() const { return prvMontado; }
    // Fills the disk: a file grows until not one more byte fits; then, with
    // `livre`, gives that many bytes back (whole pages of the disk).
    void Enche(qint64 livre = 0) const
    {
        const int fd = ::open((prvPasta + "/enchimento").constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray bloco(65536, 'x');
        for (qsizetype n = bloco.size(); n > 0;)
            if (::write(fd, bloco.constData(), size_t(n)) < 0)
                n = errno == ENOSPC ? n / 2 : 0;
        if (livre > 0) {
            const off_t tamanho = ::lseek(fd, 0, SEEK_END);
            ASSERT_EQ(::ftruncate(fd, tamanho > livre ? tamanho - livre : 0), 0);
        }
        ::close(fd);
    }
    void Esvazia() const { QFile::remove(QFile::decodeName(prvPasta + "/enchimento")); }

private:
    QByteArray prvPasta;
    bool prvMontado = false;
};

} // namespace kvtest
