#!/bin/sh
# A throwaway mail server on loopback for the tests of reminders: Debian's
# aiosmtpd, keeping every message it takes in a maildir.
#
#   scripts/test-mail.sh start DIR   starts it on a free port; DIR/port holds
#                                    the port, DIR/mail/new the messages
#   scripts/test-mail.sh stop DIR    stops it and removes DIR
set -eu

usage() {
    echo "usage: $0 start|stop DIR" >&2
    exit 2
}
[ $# -eq 2 ] || usage
action=$1
dir=$2
# The system's Python, which has the packaged server; not one of the user's.
python=/usr/bin/python3

stop() {
    if [ -f "$dir/pid" ]; then
        kill "$(cat "$dir/pid")" 2>/dev/null || true
    fi
    rm -rf "$dir"
}

case $action in
start)
    stop
    if ! "$python" -c "import aiosmtpd" 2>/dev/null; then
        echo "$0: the mail server aiosmtpd is not installed (package python3-aiosmtpd)" >&2
        exit 1
    fi
    mkdir -p "$dir"
    port=$("$python" -c "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])")
    "$python" -m aiosmtpd -n -l "127.0.0.1:$port" -c aiosmtpd.handlers.Mailbox "$dir/mail" \
        >"$dir/server.log" 2>&1 &
    echo $! >"$dir/pid"
    # Ready once it answers on its port.
    tries=0
    until "$python" -c "import socket; socket.create_connection(('127.0.0.1', $port), 1).close()" 2>/dev/null; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then
            cat "$dir/server.log" >&2
            stop
            echo "$0: the mail server did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
    echo "$port" >"$dir/port"
    ;;
stop)
    stop
    ;;
*)
    usage
    ;;
esac
