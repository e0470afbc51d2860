#pragma once
// The ZIP backup and restore screen the program opens: the program's folders
// and the database check after a restore.
#include "backup/uZipPadrao.h"

class TfBackupRestoreZip : public TfZipPadrao
{
    Q_OBJECT
public:
    explicit TfBackupRestoreZip(QWidget *parent = nullptr);
    void ListaPadrao() override;

protected:
    void DepoisRestauracao() override;
};

extern TfBackupRestoreZip *fBackupRestoreZip;
