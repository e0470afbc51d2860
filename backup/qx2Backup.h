#pragma once
// The backup archive component: writes and reads ".qxk" archives (data
// blocks signed "QX1", names in UTF-16), to and from files or streams.
#include "backup/qxBackupEventos.h"

class Tqx2Backup;

// The options of the component, under the names its callers use.
struct Tqx2BackupOpcoes {
    enum T2CompressionLevel { clNone, clFastest, clDefault, clMax };
    enum TZBackupOption { bo2Full, bo2Append };
    enum TZRestoreOption { ro2Override, ro2Update, ro2NoOverwrite, ro2Newer, ro2ExistingNewer };
    enum TZLanguage { lg2Portuguese, lg2English };
    enum TZFileEntry { fe2Create, fe2NoCreate };
    enum TZOperation { op2None, op2Backup, op2Restore };
    enum TZRestorePath { rp2Original, rp2Relative, rp2Absolute };
};

class Tqx2Backup : public TqxBackupEventos<Tqx2Backup, Tqx2BackupOpcoes>
{
public:
    Tqx2Backup() : TqxBackupEventos(Formato::Qxk) {}

    T2CompressionLevel CompressionLevel() const { return T2CompressionLevel(FCompressionLevel); }
    void SetCompressionLevel(T2CompressionLevel v) { FCompressionLevel = v; }

    // Writes the archive of the files, folders and masks of FileList
    // ("/pasta/*.db", "/pasta/*.* /s"); Target ":STREAM" writes into the
    // stream lent by StartStreamBackup.
    using TZArquivoBase::GetBackupFiles;
    using TZArquivoBase::GetStreamFileEntry;
    using TZArquivoBase::StartBackup;
    using TZArquivoBase::StartStreamBackup;
    using TZArquivoBase::StartStreamRestore;
};

extern template class TqxBackupEventos<Tqx2Backup, Tqx2BackupOpcoes>;
