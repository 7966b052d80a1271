import subprocess
import tempfile
import unittest
from pathlib import Path

from content.build import ROOT

LAYERS = """ruridid_layer(engine HOT FOLDERS engine)
ruridid_layer(core FOLDERS core USES engine)
ruridid_layer(shell FOLDERS shell USES core)
ruridid_layer(data FOLDERS data USES shell)
ruridid_layer(kit FOLDERS kit USES data)
ruridid_layer(games FOLDERS minigames/choice
              USES core)
"""


class IncludesTest(unittest.TestCase):
    def test_only_includes_that_point_down_pass(self):
        for name, included, passes in [
            ("minigames/choice/a/A.h", '"engine/E.h"', True),
            ("engine/E.cpp", '"core/C.h"', False),
            ("engine/E.cpp", '"engine/../core/C.h"', False),
            ("engine/E.cpp", "<SDL.h>", True),
            ("engine/E.h", "<SDL.h>", False),
            ("core/C.cpp", "<curl/curl.h>", False),
            ("minigames/choice/a/A.cpp", '"minigames/choice/a/AScenario.h"', True),
            ("minigames/choice/b/B.cpp", '"minigames/choice/a/AScenario.h"', False),
            ("minigames/choice/b/B.cpp", '"minigames/choice/a/AView.h"', False),
            ("minigames/choice/b/B.cpp", '"minigames/choice/Shared.h"', True),
            ("minigames/choice/Fixture.cpp", '"minigames/choice/a/AView.h"', True),
            ("stray/S.cpp", "<vector>", False),
            ("data/storage/S.cpp", '"shell/events/ParentNotices.h"', True),
            ("data/storage/S.h", '"shell/dialogs/Toast.h"', False),
            ("shell/S.cpp", '"shell/dialogs/Toast.h"', True),
            ("kit/K.cpp", '"data/user/UserProgress.h"', True),
            ("kit/K.h", '"data/content/ContentUnit.h"', False),
            ("kit/K.cpp", '"data/queries/GameContent.h"', False),
            ("kit/K.cpp", '"data/DataLayer.h"', False),
        ]:
            with self.subTest(name=name, included=included), tempfile.TemporaryDirectory() as root:
                Path(root, "CMakeLists.txt").write_text(LAYERS)
                Path(root, "src", name).parent.mkdir(parents=True)
                Path(root, "src", name).write_text(f"#include {included}\n")
                done = subprocess.run([ROOT / "tools/check-includes", root], capture_output=True, text=True)
                self.assertEqual((done.returncode == 0, name in done.stderr), (passes, not passes), done.stderr)
