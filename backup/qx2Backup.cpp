#include "qx2Backup.h"

// The component's events and options, built once here.
template class TqxBackupEventos<Tqx2Backup, Tqx2BackupOpcoes>;
