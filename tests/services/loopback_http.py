#!/usr/bin/env python3
"""HTTP server or proxy on 127.0.0.1 for the update check's tests.

Every request's head (request line and headers, as received) is appended to the log file,
followed by an empty line. How the server answers is read at each request from the folder
given by --control, so a test changes it between requests:
  mode     "answer" (default), "silent" (accept, read the request, never answer) or
           "stall" (send the headers and the first bytes of the body, then nothing)
  status   the HTTP status code (default 200)
  body     the body's bytes (default empty)
As a proxy (--proxy) it forwards each absolute-URI request to 127.0.0.1 at the URI's port,
whatever the host name, and relays the answer; only loopback is ever contacted.

The port goes to --port-file once the server listens. The server ends by itself when its
parent process ends or after --lifetime seconds.
"""
import argparse
import os
import socket
import socketserver
import sys
import threading
import time
import urllib.parse

args = None
log_lock = threading.Lock()


def read_control(name, default):
    try:
        with open(os.path.join(args.control, name), "rb") as f:
            return f.read()
    except FileNotFoundError:
        return default


def read_head(conn):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(4096)
        if not chunk:
            return None
        data += chunk
        if len(data) > 65536:
            return None
    return data.split(b"\r\n\r\n", 1)[0]


def record(head):
    with log_lock, open(args.log, "ab") as f:
        f.write(head + b"\r\n\r\n")


def wait_for_close(conn):
    """Holds the connection open, without a byte, until the client gives up."""
    conn.settimeout(1.0)
    deadline = time.monotonic() + args.lifetime
    while time.monotonic() < deadline:
        try:
            if not conn.recv(1024):
                return
        except socket.timeout:
            continue
        except OSError:
            return


def answer(conn):
    mode = read_control("mode", b"answer").strip()
    if mode == b"silent":
        wait_for_close(conn)
        return
    status = int(read_control("status", b"200").strip() or b"200")
    body = read_control("body", b"")
    head = b"HTTP/1.1 %d Status\r\nContent-Type: text/plain\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % (
        status,
        len(body) + (100 if mode == b"stall" else 0),
    )
    conn.sendall(head + body)
    if mode == b"stall":
        wait_for_close(conn)


def forward(conn, head):
    request_line, _, rest = head.partition(b"\r\n")
    method, target, version = request_line.split(b" ", 2)
    url = urllib.parse.urlsplit(target.decode("latin-1"))
    port = url.port or 80
    upstream = socket.create_connection(("127.0.0.1", port), timeout=args.lifetime)
    path = url.path or "/"
    # The proxy's own headers end here, as at any proxy.
    kept = [h for h in rest.split(b"\r\n") if not h.lower().startswith(b"proxy-")]
    upstream.sendall(b"%s %s %s\r\n%s\r\n\r\n" % (method, path.encode("latin-1"), version, b"\r\n".join(kept)))
    while True:
        chunk = upstream.recv(4096)
        if not chunk:
            break
        conn.sendall(chunk)
    upstream.close()


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        head = read_head(self.request)
        if head is None:
            return
        record(head)
        try:
            if args.proxy:
                forward(self.request, head)
            else:
                answer(self.request)
        except OSError:
            pass


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    global args
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--control", default="")
    parser.add_argument("--proxy", action="store_true")
    parser.add_argument("--lifetime", type=float, default=300)
    args = parser.parse_args()

    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    tmp = args.port_file + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(tmp, args.port_file)

    parent = os.getppid()
    deadline = time.monotonic() + args.lifetime
    while time.monotonic() < deadline and os.getppid() == parent:
        time.sleep(0.2)
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
