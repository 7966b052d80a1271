"""The SMTP peer behind LoopbackMailServer. It writes what it sees into a folder and ends with its standard input."""

import asyncio
import email
import email.policy
import json
import logging
import ssl
import sys
import warnings
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult

folder, user, password, mode = Path(sys.argv[1]), *sys.argv[2:]


class Mailbox:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        attachment = next(message.iter_attachments())
        record = {"recipients": envelope.rcpt_tos, "headerNames": message.keys(), "replyTo": message["Reply-To"],
                  "subject": message["Subject"], "body": message.get_body().get_content(),
                  "attachmentName": attachment.get_filename(), "attachment": attachment.get_content().decode()}
        with open(folder / "messages", "a") as file:
            print(json.dumps(record), file=file)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, login):
    (folder / "login").touch()
    return AuthResult(success=(login.login.decode(), login.password.decode()) == (user, password), handled=False)


async def serve():
    tls = None
    if mode == "tls":
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(folder / "certificate.pem", folder / "key.pem")

    def session():
        return SMTP(Mailbox(), hostname="localhost", tls_context=tls, require_starttls=bool(tls), auth_required=True,
                    auth_require_tls=bool(tls), authenticator=authenticate)

    loop = asyncio.get_running_loop()
    server = await loop.create_server(session, "127.0.0.1", 0)
    (folder / "port.new").write_text(str(server.sockets[0].getsockname()[1]))
    (folder / "port.new").rename(folder / "port")
    await loop.run_in_executor(None, sys.stdin.read)


logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve())
