#pragma once
// The advanced backup and restore screen the program opens: the program's
// folders, the default list of the database folder, the lock files kept out
// of the archive, the next scheduled backup, the list font kept in the
// settings and the database check after a restore.
#include "backup/u2KVPadraoBackup.h"

class Tf2KVBackup : public Tf2KVPadraoBackup
{
    Q_OBJECT
public:
    explicit Tf2KVBackup(QWidget *parent = nullptr);
    void FormShow() override;
    void FormClose() override;
    void btnDefaultListClick() override;
    // The title proposed when the screen opened, or by the last backup, and
    // left as it was, becomes a name of this moment: two backups of one
    // open screen never share a name.
    void btnIniciarBackupClick() override;
    void btnPastaBackupClick() override;

    // The font of the lists from the [SETTINGS] keys ("Backup FontName",
    // "Backup FontSize", "Backup FontColor", "Backup FontStyle"); false when
    // no name is stored.
    static bool LeFonte(QFont &fonte, QColor &cor);
    static void GravaFonte(const QFont &fonte, const QColor &cor);

protected:
    void FiltraArquivo(const QString &arquivo, bool &Action) override;
    void DepoisBackup() override;
    void DepoisRestauracao() override;
};

extern Tf2KVBackup *f2KVBackup;

// "Kelvaran_10122024_143005" + extensão: the title a backup gets by default.
QString TituloDinamicoBackup(const QString &extensao);
// The masks of the database folder every backup screen archives.
QStringList MascarasBaseDados();
// The note shown when the database is on a server ("" on SQLite).
QString AvisoBancoServidor();
