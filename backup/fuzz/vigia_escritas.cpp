// Watch over every call that writes to the file system: while it is armed,
// a write whose path resolves (through links, as the call would follow them)
// outside the allowed folder aborts the process before it happens. The C
// library functions are defined here, ahead of the library in the lookup
// order, so the calls made by Qt are caught too.
#include "vigia_escritas.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool armado = false;
std::string permitido; // resolved, without a trailing '/'

template <class F> F real(const char *nome)
{
    void *p = dlsym(RTLD_NEXT, nome);
    if (!p) {
        fprintf(stderr, "vigia: %s não encontrado\n", nome);
        abort();
    }
    return reinterpret_cast<F>(p);
}

std::string pastaDe(int dirfd)
{
    char buf[PATH_MAX];
    if (dirfd == AT_FDCWD)
        return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
    char proc[64];
    snprintf(proc, sizeof proc, "/proc/self/fd/%d", dirfd);
    const ssize_t n = readlink(proc, buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

// The resolved folder: the deepest existing ancestor resolved, the rest
// appended as written.
std::string resolvePasta(const std::string &pasta)
{
    std::string resto;
    std::string p = pasta.empty() ? std::string("/") : pasta;
    for (int i = 0; i < 4096; ++i) {
        char buf[PATH_MAX];
        if (realpath(p.c_str(), buf)) {
            std::string r(buf);
            if (!resto.empty())
                r += (r == "/" ? "" : "/") + resto;
            return r;
        }
        const size_t barra = p.find_last_of('/');
        if (barra == std::string::npos || p == "/")
            return std::string();
        const std::string nome = p.substr(barra + 1);
        if (nome == "..")
            return std::string(); // treated as outside
        resto = resto.empty() ? nome : nome + "/" + resto;
        p = barra == 0 ? std::string("/") : p.substr(0, barra);
    }
    return std::string();
}

// Where a call on (dirfd, caminho) lands; empty when it cannot be told.
std::string destino(int dirfd, const char *caminho, bool segueFinal, int profundidade = 0)
{
    if (!caminho || profundidade > 40)
        return std::string();
    std::string abs = caminho[0] == '/' ? std::string(caminho) : pastaDe(dirfd) + "/" + caminho;
    while (abs.size() > 1 && abs.back() == '/')
        abs.pop_back();
    const size_t barra = abs.find_last_of('/');
    const std::string pai = barra == 0 ? std::string("/") : abs.substr(0, barra);
    const std::string nome = abs.substr(barra + 1);
    std::string paiReal = resolvePasta(pai);
    if (paiReal.empty())
        return std::string();
    if (nome.empty() || nome == ".")
        return paiReal;
    if (nome == "..") {
        const size_t b = paiReal.find_last_of('/');
        return b == 0 ? std::string("/") : paiReal.substr(0, b);
    }
    const std::string alvo = (paiReal == "/" ? "" : paiReal) + "/" + nome;
    struct stat st;
    if (segueFinal && lstat(alvo.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char buf[PATH_MAX];
        const ssize_t n = readlink(alvo.c_str(), buf, sizeof buf - 1);
        if (n <= 0)
            return std::string();
        const std::string ligacao(buf, size_t(n));
        const std::string seguinte = ligacao[0] == '/' ? ligacao : paiReal + "/" + ligacao;
        return destino(AT_FDCWD, seguinte.c_str(), true, profundidade + 1);
    }
    return alvo;
}

void confere(const char *funcao, int dirfd, const char *caminho, bool segueFinal)
{
    if (!armado)
        return;
    const std::string d = destino(dirfd, caminho, segueFinal);
    if (!d.empty() && (d == permitido || d.compare(0, permitido.size() + 1, permitido + "/") == 0))
        return;
    fprintf(stderr, "vigia: %s(%s) escreve fora de %s: %s\n", funcao, caminho ? caminho : "(nulo)",
            permitido.c_str(), d.c_str());
    abort();
}

bool escreve(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) || (flags & O_TMPFILE) == O_TMPFILE;
}

bool segue(int flags)
{
    return !(flags & O_NOFOLLOW) && !((flags & O_CREAT) && (flags & O_EXCL));
}

mode_t modoDe(int flags, va_list ap)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(ap, int)) : 0;
}

} // namespace

void vigia::Arma(const char *pasta)
{
    char buf[PATH_MAX];
    if (!realpath(pasta, buf))
        abort();
    permitido = buf;
    armado = true;
}

void vigia::Desarma()
{
    armado = false;
}

extern "C" {

#define KV_OPEN(nome)                                                                                                 \
    int nome(const char *caminho, int flags, ...)                                                                     \
    {                                                                                                                 \
        va_list ap;                                                                                                   \
        va_start(ap, flags);                                                                                          \
        const mode_t modo = modoDe(flags, ap);                                                                        \
        va_end(ap);                                                                                                   \
        if (escreve(flags))                                                                                           \
            confere(#nome, AT_FDCWD, caminho, segue(flags));                                                          \
        static auto f = real<int (*)(const char *, int, ...)>(#nome);                                                 \
        return f(caminho, flags, modo);                                                                               \
    }
#define KV_OPENAT(nome)                                                                                               \
    int nome(int dirfd, const char *caminho, int flags, ...)                                                          \
    {                                                                                                                 \
        va_list ap;                                                                                                   \
        va_start(ap, flags);                                                                                          \
        const mode_t modo = modoDe(flags, ap);                                                                        \
        va_end(ap);                                                                                                   \
        if (escreve(flags))                                                                                           \
            confere(#nome, dirfd, caminho, segue(flags));                                                             \
        static auto f = real<int (*)(int, const char *, int, ...)>(#nome);                                            \
        return f(dirfd, caminho, flags, modo);                                                                        \
    }

KV_OPEN(open)
KV_OPEN(open64)
KV_OPENAT(openat)
KV_OPENAT(openat64)

int creat(const char *caminho, mode_t modo)
{
    confere("creat", AT_FDCWD, caminho, true);
    static auto f = real<int (*)(const char *, mode_t)>("creat");
    return f(caminho, modo);
}
int creat64(const char *caminho, mode_t modo)
{
    confere("creat64", AT_FDCWD, caminho, true);
    static auto f = real<int (*)(const char *, mode_t)>("creat64");
    return f(caminho, modo);
}
int mkdir(const char *caminho, mode_t modo)
{
    confere("mkdir", AT_FDCWD, caminho, false);
    static auto f = real<int (*)(const char *, mode_t)>("mkdir");
    return f(caminho, modo);
}
int mkdirat(int dirfd, const char *caminho, mode_t modo)
{
    confere("mkdirat", dirfd, caminho, false);
    static auto f = real<int (*)(int, const char *, mode_t)>("mkdirat");
    return f(dirfd, caminho, modo);
}
int rename(const char *de, const char *para)
{
    confere("rename", AT_FDCWD, de, false);
    confere("rename", AT_FDCWD, para, false);
    static auto f = real<int (*)(const char *, const char *)>("rename");
    return f(de, para);
}
int renameat(int d1, const char *de, int d2, const char *para)
{
    confere("renameat", d1, de, false);
    confere("renameat", d2, para, false);
    static auto f = real<int (*)(int, const char *, int, const char *)>("renameat");
    return f(d1, de, d2, para);
}
int renameat2(int d1, const char *de, int d2, const char *para, unsigned int flags)
{
    confere("renameat2", d1, de, false);
    confere("renameat2", d2, para, false);
    static auto f = real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return f(d1, de, d2, para, flags);
}
int link(const char *de, const char *para)
{
    confere("link", AT_FDCWD, para, false);
    static auto f = real<int (*)(const char *, const char *)>("link");
    return f(de, para);
}
int linkat(int d1, const char *de, int d2, const char *para, int flags)
{
    confere("linkat", d2, para, false);
    static auto f = real<int (*)(int, const char *, int, const char *, int)>("linkat");
    return f(d1, de, d2, para, flags);
}
int symlink(const char *de, const char *para)
{
    confere("symlink", AT_FDCWD, para, false);
    static auto f = real<int (*)(const char *, const char *)>("symlink");
    return f(de, para);
}
int symlinkat(const char *de, int d2, const char *para)
{
    confere("symlinkat", d2, para, false);
    static auto f = real<int (*)(const char *, int, const char *)>("symlinkat");
    return f(de, d2, para);
}
int unlink(const char *caminho)
{
    confere("unlink", AT_FDCWD, caminho, false);
    static auto f = real<int (*)(const char *)>("unlink");
    return f(caminho);
}
int unlinkat(int dirfd, const char *caminho, int flags)
{
    confere("unlinkat", dirfd, caminho, false);
    static auto f = real<int (*)(int, const char *, int)>("unlinkat");
    return f(dirfd, caminho, flags);
}
int rmdir(const char *caminho)
{
    confere("rmdir", AT_FDCWD, caminho, false);
    static auto f = real<int (*)(const char *)>("rmdir");
    return f(caminho);
}
int truncate(const char *caminho, off_t n)
{
    confere("truncate", AT_FDCWD, caminho, true);
    static auto f = real<int (*)(const char *, off_t)>("truncate");
    return f(caminho, n);
}
int truncate64(const char *caminho, off64_t n)
{
    confere("truncate64", AT_FDCWD, caminho, true);
    static auto f = real<int (*)(const char *, off64_t)>("truncate64");
    return f(caminho, n);
}
int utimensat(int dirfd, const char *caminho, const struct timespec t[2], int flags)
{
    // a null path sets the times of dirfd itself, opened before (the
    // library declares the path non-null, so the test goes through a copy)
    const char *volatile copia = caminho;
    if (copia)
        confere("utimensat", dirfd, caminho, !(flags & AT_SYMLINK_NOFOLLOW));
    static auto f = real<int (*)(int, const char *, const struct timespec *, int)>("utimensat");
    return f(dirfd, caminho, t, flags);
}
int utimes(const char *caminho, const struct timeval t[2])
{
    confere("utimes", AT_FDCWD, caminho, true);
    static auto f = real<int (*)(const char *, const struct timeval *)>("utimes");
    return f(caminho, t);
}
int utime(const char *caminho, const struct utimbuf *t)
{
    confere("utime", AT_FDCWD, caminho, true);
    static auto f = real<int (*)(const char *, const struct utimbuf *)>("utime");
    return f(caminho, t);
}
int chmod(const char *caminho, mode_t modo)
{
    confere("chmod", AT_FDCWD, caminho, true);
    static auto f = real<int (*)(const char *, mode_t)>("chmod");
    return f(caminho, modo);
}
int fchmodat(int dirfd, const char *caminho, mode_t modo, int flags)
{
    confere("fchmodat", dirfd, caminho, !(flags & AT_SYMLINK_NOFOLLOW));
    static auto f = real<int (*)(int, const char *, mode_t, int)>("fchmodat");
    return f(dirfd, caminho, modo, flags);
}
int chown(const char *caminho, uid_t u, gid_t g)
{
    confere("chown", AT_FDCWD, caminho, true);
    static auto f = real<int (*)(const char *, uid_t, gid_t)>("chown");
    return f(caminho, u, g);
}
int lchown(const char *caminho, uid_t u, gid_t g)
{
    confere("lchown", AT_FDCWD, caminho, false);
    static auto f = real<int (*)(const char *, uid_t, gid_t)>("lchown");
    return f(caminho, u, g);
}
int fchownat(int dirfd, const char *caminho, uid_t u, gid_t g, int flags)
{
    confere("fchownat", dirfd, caminho, !(flags & AT_SYMLINK_NOFOLLOW));
    static auto f = real<int (*)(int, const char *, uid_t, gid_t, int)>("fchownat");
    return f(dirfd, caminho, u, g, flags);
}
int mknod(const char *caminho, mode_t modo, dev_t d)
{
    confere("mknod", AT_FDCWD, caminho, false);
    static auto f = real<int (*)(const char *, mode_t, dev_t)>("mknod");
    return f(caminho, modo, d);
}

} // extern "C"
