/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* Warning writer: one line on standard error, "name: message\n". */
#ifndef DIAG_VWARNX_H
#define DIAG_VWARNX_H

#include <stdarg.h>

#if defined(_WIN32) && defined(__GNUC__) && !defined(__clang__)
/* The DLL's exports are its module-definition file's, and a call through
 * the import library needs no dllimport: one header for both libraries.
 * The library formats with MinGW's C99 printf family, whatever the
 * caller's __USE_MINGW_ANSI_STDIO, and GCC's printf on Windows means
 * msvcrt's: formats are checked as gnu_printf. */
#define DIAG_EXPORT_
#define DIAG_PRINTF_(fmt, args) __attribute__((__format__(__gnu_printf__, fmt, args)))
#elif defined(_WIN32) && defined(__clang__)
/* clang for Windows, of MinGW's ABI or Microsoft's (-fms-compatibility,
 * _MSC_VER): exports and calls as above, and formats checked by clang's
 * printf, which each mode knows. Visibility is a GCC and ELF notion,
 * which Microsoft's mode has no use for. */
#define DIAG_EXPORT_
#define DIAG_PRINTF_(fmt, args) __attribute__((__format__(__printf__, fmt, args)))
#elif defined(__GNUC__) || defined(__clang__)
#define DIAG_EXPORT_ __attribute__((__visibility__("default")))
#define DIAG_PRINTF_(fmt, args) __attribute__((__format__(__printf__, fmt, args)))
#else
#define DIAG_EXPORT_
#define DIAG_PRINTF_(fmt, args)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Writes the program's name, ": ", the message formatted from format and
 * the caller's started arglist, and a newline on stderr. A null format
 * writes the name, ": " and the newline, and leaves arglist unread.
 * _vwarnx is the definition; vwarnx is a weak alias a program may replace.
 */
/* _vwarnx lies in the implementation's reserved names, which are ours. */
#if defined(__clang__) && defined(__has_warning)
#if __has_warning("-Wreserved-identifier")
#define DIAG_RESERVED_NAMES_ 1
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreserved-identifier"
#endif
#endif
DIAG_EXPORT_ void _vwarnx(const char *format, va_list arglist) DIAG_PRINTF_(1, 0);
#ifdef DIAG_RESERVED_NAMES_
#pragma clang diagnostic pop
#undef DIAG_RESERVED_NAMES_
#endif
DIAG_EXPORT_ void vwarnx(const char *format, va_list arglist) DIAG_PRINTF_(1, 0);

#ifdef __cplusplus
}
#endif

#undef DIAG_EXPORT_
#undef DIAG_PRINTF_

#endif
