"""The content build. See docs/content.md."""
