#include "qxBackup.h"

// The reader's events and options, built once here.
template class TqxBackupEventos<TqxBackup, TqxBackupOpcoes>;
