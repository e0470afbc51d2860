#pragma once
// The program's entry: start-up in its fixed order and the message loop.
int ExecutaKelvaran(int argc, char **argv);
