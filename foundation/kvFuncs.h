#pragma once
// The general routine library: ini values, files and folders, SQL literals,
// rounding, numbers and fixed-width fields, dates and holidays, Brazilian
// lists, masks and check digits, amounts in words, dialogs and services.
#include "kvArquivos.h"
#include "kvDatas.h"
#include "kvDialogos.h"
#include "kvExtenso.h"
#include "kvListas.h"
#include "kvNumeros.h"
