"""The drawings of the interface kit."""
