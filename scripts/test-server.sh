#!/bin/sh
# A throwaway PostgreSQL cluster for the tests of server registers.
#
#   scripts/test-server.sh start DIR   makes a cluster in DIR (initdb), starts it
#                                      with its socket in DIR and no TCP port
#   scripts/test-server.sh stop DIR    stops it and removes DIR
#   scripts/test-server.sh halt DIR    stops the server and keeps its data
#   scripts/test-server.sh resume DIR  starts a halted server again
#
# The tests reach it as "host=DIR user=brasswick", trusted without a password;
# the role "brasswick_pw", which the tests make, must give one, so that they can
# try the password prompts. The server refuses to run as root, so under root it
# runs as the unprivileged user "nobody".
set -eu

usage() {
    echo "usage: $0 start|stop|halt|resume DIR" >&2
    exit 2
}
[ $# -eq 2 ] || usage
action=$1
dir=$2

. "$(dirname "$0")/test-pg-common.sh"

serve() {
    as_owner "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-k $dir -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
        start >/dev/null
}

stop() {
    if [ -f "$dir/data/postmaster.pid" ]; then
        as_owner "$pgbin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
}

case $action in
start)
    stop
    mkdir -p "$dir"
    chmod 755 "$dir"
    [ "$(id -u)" = 0 ] && chown nobody "$dir"
    as_owner "$pgbin/initdb" -D "$dir/data" -U brasswick --auth=trust -E UTF8 \
        --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || {
        cat "$dir/initdb.log" >&2
        exit 1
    }
    as_owner sh -c "printf '%s\n' 'local all brasswick_pw scram-sha-256' 'local all all trust' >'$dir/data/pg_hba.conf'"
    # Speed over safety: the cluster lives for one test run.
    if ! serve; then
        cat "$dir/server.log" >&2
        exit 1
    fi
    ;;
stop)
    stop
    ;;
halt)
    as_owner "$pgbin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
    ;;
resume)
    if ! serve; then
        cat "$dir/server.log" >&2
        exit 1
    fi
    ;;
*)
    usage
    ;;
esac
