/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
// The host's program-name facility, as the warning writer calls it.
#ifndef DIAG_HOST_GETPROGNAME_H
#define DIAG_HOST_GETPROGNAME_H

// On Windows the DLL's module-definition file says what it exports.
#ifdef _WIN32
extern "C" const char *_getprogname(void);
#else
extern "C" __attribute__((__visibility__("default"))) const char *_getprogname(void);
#endif

#endif
