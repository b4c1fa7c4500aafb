"""The layer check on a tiny tree: a downward include passes, an upward or sideways one fails."""
import os
import tempfile
import unittest

import check_layers


def tree(files):
    root = tempfile.mkdtemp()
    os.makedirs(os.path.join(root, "docs"))
    with open(os.path.join(root, "docs", "architecture.md"), "w") as f:
        f.write("text\n```layers\nengine\naudio services\nlevel\n```\n")
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write(text)
    return root


class LayerCheck(unittest.TestCase):
    def found(self, files):
        root = tree(files)
        return list(check_layers.violations(root, check_layers.read_layers(os.path.join(root, "docs", "architecture.md"))))

    def test_cases(self):
        cases = [
            ("down the list", {"src/level/A.cpp": '#include "engine/X.h"\n#include "audio/Y.h"\n#include <vector>\n'}, 0),
            ("own module", {"src/level/hazards/A.cpp": '#include "level/pickups/B.h"\n'}, 0),
            ("up the list", {"src/engine/A.cpp": '#include "level/B.h"\n'}, 1),
            ("side by side", {"src/audio/A.cpp": '#include "services/B.h"\n'}, 1),
            ("a module missing from the list", {"src/menu/A.cpp": "\n"}, 1),
        ]
        for name, files, count in cases:
            with self.subTest(name):
                self.assertEqual(len(self.found(files)), count)


if __name__ == "__main__":
    unittest.main()
