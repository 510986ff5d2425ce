#!/bin/sh
# A throwaway PostgreSQL primary with a synchronous standby, for the tests of
# a server register across a failover. The two servers live in DIR/a and
# DIR/b, each with its socket in its own folder and no TCP port; the tests
# name both: "host=DIR/a,DIR/b user=brasswick dbname=postgres
# target_session_attrs=read-write". DIR/primary holds the name of the one
# that takes writes now.
#
#   scripts/test-failover.sh start DIR     makes the primary (initdb) and its
#                                          standby (pg_basebackup), waits until
#                                          the standby replicates synchronously
#   scripts/test-failover.sh failover DIR [fast|immediate]
#                                          stops the primary (fast by default)
#                                          and promotes the standby
#   scripts/test-failover.sh rejoin DIR    makes the old primary a standby of
#                                          the new one (pg_rewind, or a fresh
#                                          pg_basebackup where that fails) and
#                                          waits until it replicates
#   scripts/test-failover.sh halt-primary DIR    stops the primary, promoting
#                                                nothing
#   scripts/test-failover.sh resume-primary DIR  starts it again
#   scripts/test-failover.sh halt-standby DIR    stops the standby
#   scripts/test-failover.sh resume-standby DIR  starts it again
#   scripts/test-failover.sh stop DIR      stops both and removes DIR
#
# Trusted without a password, as the single test server. The servers refuse
# to run as root, so under root they run as the unprivileged user "nobody".
set -eu

usage() {
    echo "usage: $0 start|failover|rejoin|halt-primary|resume-primary|halt-standby|resume-standby|stop DIR [fast|immediate]" >&2
    exit 2
}
[ $# -ge 2 ] || usage
action=$1
dir=$2
mode=${3:-fast}

. "$(dirname "$0")/test-pg-common.sh"

other() {
    if [ "$1" = a ]; then echo b; else echo a; fi
}

primary() {
    cat "$dir/primary"
}

serve() {
    node=$1
    as_owner "$pgbin/pg_ctl" -D "$dir/$node/data" -l "$dir/$node/server.log" -w -t 60 \
        -o "-k $dir/$node -c listen_addresses=" \
        start >/dev/null
}

serve_or_fail() {
    serve "$1" || {
        cat "$dir/$1/server.log" >&2
        exit 1
    }
}

halt() {
    node=$1
    how=${2:-fast}
    if [ -f "$dir/$node/data/postmaster.pid" ]; then
        as_owner "$pgbin/pg_ctl" -D "$dir/$node/data" -m "$how" -w stop >/dev/null 2>&1 || true
    fi
}

on_primary() {
    as_owner "$pgbin/psql" -h "$dir/$(primary)" -U brasswick -d postgres -Atqc "$1"
}

# Whether commits on the primary wait for a standby ("standby" is the name
# each standby gives itself) or, with none left, for nothing.
commits_wait_for() {
    on_primary "ALTER SYSTEM SET synchronous_standby_names = '$1'" >/dev/null
    on_primary "SELECT pg_reload_conf()" >/dev/null
}

# Waits until the primary counts `node` as its synchronous standby; from
# then on every commit waits for it.
await_sync() {
    node=$1
    commits_wait_for standby
    for _ in $(seq 1 300); do
        state=$(as_owner "$pgbin/psql" -h "$dir/$(primary)" -U brasswick -d postgres -Atc \
            "SELECT sync_state FROM pg_stat_replication WHERE application_name = 'standby'" \
            2>/dev/null || true)
        [ "$state" = sync ] && return 0
        sleep 0.1
    done
    echo "$0: the standby in $dir/$node does not replicate synchronously" >&2
    cat "$dir/$node/server.log" >&2
    exit 1
}

# Makes `node` a standby of the primary, from a fresh copy of it.
copy_primary_to() {
    node=$1
    rm -rf "$dir/$node/data"
    as_owner "$pgbin/pg_basebackup" -h "$dir/$(primary)" -U brasswick -D "$dir/$node/data" \
        -R -X stream -c fast >"$dir/$node/basebackup.log" 2>&1 || {
        cat "$dir/$node/basebackup.log" >&2
        exit 1
    }
    follow_primary "$node"
}

# The standby's own name and where its primary is.
follow_primary() {
    node=$1
    as_owner sh -c "printf '%s\n' \"primary_conninfo = 'host=$dir/$(primary) user=brasswick application_name=standby'\" >>'$dir/$node/data/postgresql.auto.conf'"
    as_owner touch "$dir/$node/data/standby.signal"
}

stop_all() {
    for node in a b; do
        halt "$node" immediate
    done
    rm -rf "$dir"
}

case $action in
start)
    stop_all
    mkdir -p "$dir/a" "$dir/b"
    chmod 755 "$dir" "$dir/a" "$dir/b"
    [ "$(id -u)" = 0 ] && chown nobody "$dir" "$dir/a" "$dir/b"
    echo a >"$dir/primary"
    as_owner "$pgbin/initdb" -D "$dir/a/data" -U brasswick --auth=trust -E UTF8 \
        --locale=C.UTF-8 >"$dir/a/initdb.log" 2>&1 || {
        cat "$dir/a/initdb.log" >&2
        exit 1
    }
    as_owner sh -c "printf '%s\n' 'local all all trust' 'local replication all trust' >'$dir/a/data/pg_hba.conf'"
    # In the cluster's own file, which copies and pg_rewind read too. fsync
    # stays off: the cluster lives for one test run.
    as_owner sh -c "printf '%s\n' 'fsync = off' 'max_connections = 100' 'wal_level = replica' 'max_wal_senders = 5' 'wal_log_hints = on' 'hot_standby = on' >>'$dir/a/data/postgresql.conf'"
    serve_or_fail a
    copy_primary_to b
    serve_or_fail b
    await_sync b
    ;;
failover)
    case $mode in fast | immediate) ;; *) usage ;; esac
    old=$(primary)
    new=$(other "$old")
    halt "$old" "$mode"
    as_owner "$pgbin/pg_ctl" -D "$dir/$new/data" -w promote >/dev/null
    echo "$new" >"$dir/primary"
    # Alone now: commits would wait for a standby that is not there.
    commits_wait_for ""
    ;;
rejoin)
    old=$(other "$(primary)")
    halt "$old" fast
    # pg_rewind reads the new primary's timeline from its control file, which
    # the checkpoint after the promotion writes.
    on_primary "CHECKPOINT" >/dev/null
    if as_owner "$pgbin/pg_rewind" -D "$dir/$old/data" \
        --source-server="host=$dir/$(primary) user=brasswick dbname=postgres" \
        >"$dir/$old/rewind.log" 2>&1; then
        follow_primary "$old"
        serve "$old" || {
            halt "$old" immediate
            copy_primary_to "$old"
            serve_or_fail "$old"
        }
    else
        copy_primary_to "$old"
        serve_or_fail "$old"
    fi
    await_sync "$old"
    ;;
halt-primary)
    halt "$(primary)" fast
    ;;
resume-primary)
    serve_or_fail "$(primary)"
    ;;
halt-standby)
    halt "$(other "$(primary)")" fast
    ;;
resume-standby)
    serve_or_fail "$(other "$(primary)")"
    ;;
stop)
    stop_all
    ;;
*)
    usage
    ;;
esac
