# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# Included after project() by a cross-built consumer. The toolchain file
# lets find_package search below the target's roots alone, so the staged
# install must become one of them; CMAKE_PREFIX_PATH then names it as it
# does in a native build.
list(APPEND CMAKE_FIND_ROOT_PATH "${DIAG_STAGED_PREFIX}")
