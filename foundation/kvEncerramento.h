#pragma once
// A logout or a shutdown of the computer asks the program to end (the
// signals SIGTERM, SIGHUP and SIGINT). From then on nothing waits for the
// user: a question is answered as its "Não" would answer it and a message
// is not shown (kvDialogos.h), a run stops between two employees as its
// "Cancelar" stops it (what it stored stays whole, batch by batch), and the
// main window closes the screens and the database once the command that was
// running has returned.

// The program was asked to end. PedeEncerramento may be called from a
// signal's handler.
bool EncerramentoPedido();
void PedeEncerramento();
// Forgets the request: only for a test that raised the signal in its own
// process and goes on.
void EsquecePedidoEncerramento();

// The program's handler of those signals puts itself in place through here
// (InstalaEncerramentoPorSinal, app/uMain.h). The Firebird client library
// puts a handler of its own in place at its first connection, one that
// closes every connection of the process at once, from a thread of its
// own, under the command that is using them: after connecting, the data
// module puts the program's back (RetomaSinaisEncerramento; nothing when
// the program installed none).
void InstalaTratadorEncerramento(void (*tratador)(int));
void RetomaSinaisEncerramento();
