#pragma once
// Reader of the older ".kvk" archives (data blocks signed "KV1", names in the
// ANSI code page): lists and restores them; it never writes one.
#include "backup/qxBackupEventos.h"

class TqxBackup;

// The options of the reader, under the names its callers use.
struct TqxBackupOpcoes {
    enum TCompressionLevel { clNone, clFastest, clDefault, clMax };
    enum TZBackupOption { boFull, boAppend };
    enum TZRestoreOption { roOverride, roUpdate, roNoOverwrite, roNewer, roExistingNewer };
    enum TZLanguage { lgPortuguese, lgEnglish };
    enum TZFileEntry { feCreate, feNoCreate };
    enum TZOperation { opNone, opBackup, opRestore };
    enum TZRestorePath { rpOriginal, rpRelative, rpAbsolute };
};

class TqxBackup : public TqxBackupEventos<TqxBackup, TqxBackupOpcoes>
{
public:
    TqxBackup() : TqxBackupEventos(Formato::Kvk) {}

    TCompressionLevel CompressionLevel() const { return TCompressionLevel(FCompressionLevel); }
    void SetCompressionLevel(TCompressionLevel v) { FCompressionLevel = v; }
};

extern template class TqxBackupEventos<TqxBackup, TqxBackupOpcoes>;
