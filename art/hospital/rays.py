"""Casts many rays at once against triangles, through Embree."""
import ctypes

import numpy as np

embree = ctypes.CDLL("libembree3.so.3")
for function in (embree.rtcNewDevice, embree.rtcNewScene, embree.rtcNewGeometry, embree.rtcSetNewGeometryBuffer):
    function.restype = ctypes.c_void_p

TRIANGLES, INDEX_BUFFER, VERTEX_BUFFER, UINT3, FLOAT3 = 0, 0, 1, 0x5003, 0x9003
NOTHING = 0xFFFFFFFF
RAY = np.dtype([("origin", "3f4"), ("near", "f4"), ("direction", "3f4"), ("time", "f4"), ("far", "f4"), ("mask", "u4"),
                ("id", "u4"), ("flags", "u4"),
                ("normal", "3f4"), ("uv", "2f4"), ("triangle", "u4"), ("geometry", "u4"), ("instance", "u4")])


class Context(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_int), ("filter", ctypes.c_void_p), ("instance", ctypes.c_uint)]


class Tracer:
    """Use it in a `with` block. Triangles stop rays from both sides."""

    def __init__(self, positions, triangles):
        self.device = ctypes.c_void_p(embree.rtcNewDevice(b"threads=1"))
        self.scene = ctypes.c_void_p(embree.rtcNewScene(self.device))
        geometry = ctypes.c_void_p(embree.rtcNewGeometry(self.device, TRIANGLES))
        for kind, layout, values in ((VERTEX_BUFFER, FLOAT3, positions.astype("f4", order="C")),
                                     (INDEX_BUFFER, UINT3, triangles.astype("u4", order="C"))):
            buffer = embree.rtcSetNewGeometryBuffer(geometry, kind, 0, layout, ctypes.c_size_t(12),
                                                    ctypes.c_size_t(len(values)))
            ctypes.memmove(buffer, values.ctypes.data, values.nbytes)
        embree.rtcCommitGeometry(geometry)
        embree.rtcAttachGeometry(self.scene, geometry)
        embree.rtcReleaseGeometry(geometry)
        embree.rtcCommitScene(self.scene)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        embree.rtcReleaseScene(self.scene)
        embree.rtcReleaseDevice(self.device)

    def _cast(self, query, origins, directions, near, far):
        rays = np.zeros(len(origins), RAY)
        rays["origin"], rays["direction"], rays["near"], rays["far"] = origins, directions, near, far
        rays["mask"] = rays["geometry"] = NOTHING
        context = Context(0, None, NOTHING)
        query(self.scene, ctypes.byref(context), ctypes.c_void_p(rays.ctypes.data), len(rays),
              ctypes.c_size_t(RAY.itemsize))
        return rays

    def clear(self, origins, directions, far, near=0.0):
        """Whether each ray gets as far as `far`."""
        return self._cast(embree.rtcOccluded1M, origins, directions, near, far)["far"] >= 0

    def hits(self, origins, directions, far, near=0.0):
        """The rays, each with the `far` and `normal` of its nearest hit; `geometry` is NOTHING after a miss."""
        return self._cast(embree.rtcIntersect1M, origins, directions, near, far)
