#!/bin/sh
# Throwaway mail servers on loopback for the tests of reminders: Debian's
# aiosmtpd, keeping every message it takes in one maildir, as a plain server,
# one that asks for STARTTLS and one that speaks TLS from the start (both with
# a certificate of their own), and one that hangs up in the middle of a
# message.
#
#   scripts/test-mail.sh start DIR   starts them on free ports: DIR/port,
#                                    DIR/starttls-port, DIR/tls-port and
#                                    DIR/drop-port hold the ports,
#                                    DIR/cert.pem the certificate, DIR/mail/new
#                                    the messages
#   scripts/test-mail.sh stop DIR    stops them and removes DIR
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
    for pid in "$dir"/*.pid; do
        [ -f "$pid" ] && { kill "$(cat "$pid")" 2>/dev/null || true; }
    done
    rm -rf "$dir"
}

free_port() {
    "$python" -c "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])"
}

# Waits until something answers on port $1, then writes it to DIR/$2.
ready() {
    tries=0
    until "$python" -c "import socket; socket.create_connection(('127.0.0.1', $1), 1).close()" 2>/dev/null; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then
            cat "$dir"/*.log >&2
            stop
            echo "$0: the mail server on port $1 did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
    echo "$1" >"$dir/$2"
}

# Starts aiosmtpd with the options given, its messages in the maildir.
serve() {
    name=$1
    shift
    port=$(free_port)
    "$python" -m aiosmtpd -n -l "127.0.0.1:$port" "$@" -c aiosmtpd.handlers.Mailbox "$dir/mail" \
        >"$dir/$name.log" 2>&1 &
    echo $! >"$dir/$name.pid"
    ready "$port" "$name"
}

# Answers like a mail server up to the message, then closes the connection
# after its first bytes.
serve_drop() {
    port=$(free_port)
    "$python" - "$port" >"$dir/drop.log" 2>&1 <<'PY' &
import socket, sys
listener = socket.create_server(("127.0.0.1", int(sys.argv[1])))
while True:
    connection, _ = listener.accept()
    reader = connection.makefile("rb")
    connection.sendall(b"220 drop ESMTP\r\n")
    for line in reader:
        verb = line[:4].upper()
        if verb == b"DATA":
            connection.sendall(b"354 go ahead\r\n")
            reader.readline()
            break
        connection.sendall(b"221 bye\r\n" if verb == b"QUIT" else b"250 OK\r\n")
    reader.close()
    connection.close()
PY
    echo $! >"$dir/drop.pid"
    ready "$port" drop-port
}

case $action in
start)
    stop
    if ! "$python" -c "import aiosmtpd" 2>/dev/null; then
        echo "$0: the mail server aiosmtpd is not installed (package python3-aiosmtpd)" >&2
        exit 1
    fi
    mkdir -p "$dir"
    if ! openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
        -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
        -keyout "$dir/key.pem" -out "$dir/cert.pem" >"$dir/openssl.log" 2>&1; then
        cat "$dir/openssl.log" >&2
        stop
        echo "$0: no certificate for the mail servers (package openssl)" >&2
        exit 1
    fi
    serve port
    serve starttls-port --tlscert "$dir/cert.pem" --tlskey "$dir/key.pem"
    serve tls-port --smtpscert "$dir/cert.pem" --smtpskey "$dir/key.pem"
    serve_drop
    ;;
stop)
    stop
    ;;
*)
    usage
    ;;
esac
