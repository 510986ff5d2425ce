# Writes the manual page of brasswick-admin from the tool's own --help, so
# the page always says what the tool does. ADMIN is the tool, OUT the page.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=C LC_ALL=C LANGUAGE= QT_QPA_PLATFORM=offscreen
                        ${ADMIN} --help
                OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "${ADMIN} --help failed")
endif()
# Backslashes, and lines starting with a dot or an apostrophe, mean something
# to troff.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
file(WRITE ${OUT} ".TH BRASSWICK-ADMIN 1 \"December 2026\" \"Brasswick ${VERSION}\" \"User Commands\"
.SH NAME
brasswick-admin \\- create, check, report on, import into and back up Brasswick key registers
.SH SYNOPSIS
.B brasswick-admin
\\fICOMMAND\\fR \\fIDIR\\fR [\\fIOPTIONS\\fR]
.SH DESCRIPTION
.B brasswick-admin
does from the command line what the key administrator does in
.BR brasswick (1)
with a register: creates empty and demo registers, checks them, runs the
standard and custom reports, imports and exports spreadsheets, shows the
history of changes, manages the users of a register on a PostgreSQL server,
and makes backups while other desks go on working.
Its messages follow the language LANG asks for; what it writes as data does
not change with the language.
.SH COMMANDS AND OPTIONS
.nf
${help}.fi
.SH SEE ALSO
.BR brasswick (1)
")
