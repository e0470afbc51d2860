#include "uKelvaran.h"

int main(int argc, char **argv)
{
    return ExecutaKelvaran(argc, argv);
}
