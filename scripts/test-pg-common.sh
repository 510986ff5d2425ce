# Sourced by the scripts that run throwaway PostgreSQL servers for the tests:
# where the server's programs are, and how to run them as the servers' owner.
# The servers refuse to run as root, so under root they run as the
# unprivileged user "nobody".

pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$pgbin" ] || [ ! -x "$pgbin/initdb" ]; then
    echo "$0: PostgreSQL's server programs are not installed (package postgresql)" >&2
    exit 1
fi

as_owner() {
    if [ "$(id -u)" = 0 ]; then
        runuser -u nobody -- "$@"
    else
        "$@"
    fi
}
