#pragma once
// Watch over the file system writes of the fuzz target: while armed, any
// write that lands outside the given folder (following links as the call
// would) aborts the process.
namespace vigia {
void Arma(const char *pasta);
void Desarma();
} // namespace vigia
